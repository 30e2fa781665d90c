/*
 * Asks, in a modal dialog, for the one new value that a group change will give a parameter of the
 * marked goods. The change object is held by reference and carries the parameter, both sets of
 * goods and the chosen value, so the panel's callbacks read and write that object directly and the
 * dialog keeps no copy. Pokaz fills the counts, has the panel built and reports whether the dialog
 * ended with OK. PokazIWykonaj and Zarejestruj both hand Pokaz over as a callback, which leaves
 * the course of the operation to the change class.
 */
#include "goods/ui/FmQORGrupowaZmianaWartosciParametru.h"

#include "config/DmQORWDWykazy.h"
#include "framework/ui/FmQORParametry.h"
#include "goods/DmQORParametr.h"
#include "goods/QORGrupowaZmianaWartosciParametru.h"
#include "goods/ui/FmQORGrupowaZmianaBase.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/xTools.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QVBoxLayout>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace FmQORGrupowaZmianaWartosciParametru_detail
{

// Shared by the captions and the button translation, so both look in the same section.
const QString Sekcja = u"QorWyDok_FQorGZWP"_s;

QString T(const char* id, const QString& domyslny)
{
    return TMLgTools::GetString(Sekcja, QString::fromLatin1(id), domyslny);
}

} // namespace FmQORGrupowaZmianaWartosciParametru_detail

namespace fgzwp = FmQORGrupowaZmianaWartosciParametru_detail;

TFmQORGrupowaZmianaWartosciParametru::TFmQORGrupowaZmianaWartosciParametru(
    QWidget* owner, TQORGrupowaZmianaWartosciParametru& zmiana)
    : TFmQORWDDlgBase(owner), FZmiana(zmiana)
{
    setWindowTitle(TQORGrupowaZmianaWartosciParametru::PodajTytul());
    QWidget* o = PodajObszar();
    auto* u = new QGridLayout(o);
    u->setContentsMargins(12, 10, 12, 10);
    u->setVerticalSpacing(6);
    // Nazwany and Licznik are borrowed as static helpers; this dialog derives straight from
    // TFmQORWDDlgBase, not from the class that has them.
    auto* lblTowarow = TFmQORGrupowaZmianaBase::Nazwany(
        new QLabel(fgzwp::T("LblTowarCaption", u"Zaznaczono towarów:"_s), o), "LblTowarow");
    MEdTowarow = TFmQORGrupowaZmianaBase::Licznik(o, "MEdTowarow");
    auto* lblBez = TFmQORGrupowaZmianaBase::Nazwany(
        new QLabel(fgzwp::T("LblBezBlCaption", u"w tym z kategorii używających wybranego parametru:"_s), o),
        "LblBezBlokady1");
    MEdBezBlokady = TFmQORGrupowaZmianaBase::Licznik(o, "MEdBezBlokady");
    auto* bevel = TFmQORGrupowaZmianaBase::Nazwany(new QFrame(o), "Bevel");
    bevel->setFrameShape(QFrame::HLine);
    bevel->setFrameShadow(QFrame::Sunken);
    // The caption takes the parameter's name here, once, so the change must already hold its
    // parameter when the dialog is constructed.
    LblNowaWartosc = TFmQORGrupowaZmianaBase::Nazwany(
        new QLabel(fgzwp::T("LblNowaWCaptionAnsiStri", u"Nowa wartość parametru "_s) +
                       zmiana.WybranyParametr.PodajNazwe() + u':',
                   o),
        "LblNowaWartosc");
    PanParametry = TFmQORGrupowaZmianaBase::Nazwany(new QWidget(o), "PanParametry");
    auto* panelUklad = new QVBoxLayout(PanParametry);
    panelUklad->setContentsMargins(0, 0, 0, 0);
    // Qt hides a widget when its parent changes, so the show() after setParent is what makes the
    // panel appear together with the dialog.
    PanelParametru = new TFmQORParametry(nullptr);
    PanelParametru->setObjectName(u"PanelParametru"_s);
    PanelParametru->setParent(PanParametry);
    PanelParametru->setMinimumHeight(40);
    panelUklad->addWidget(PanelParametru);
    PanelParametru->show();
    u->addWidget(lblTowarow, 0, 0);
    u->addWidget(MEdTowarow, 0, 1);
    u->addWidget(lblBez, 1, 0);
    u->addWidget(MEdBezBlokady, 1, 1);
    u->addWidget(bevel, 2, 0, 1, 2);
    u->addWidget(LblNowaWartosc, 3, 0, 1, 2);
    u->addWidget(PanParametry, 4, 0, 1, 2);
    u->setRowStretch(4, 1);
    StatBar->AddButton(u"OK"_s, u"Ustaw wartość parametru"_s, QKeySequence(Qt::Key_F2));
    StatBar->AddButton(u"Anuluj"_s, u"Rezygnacja"_s, QKeySequence(Qt::Key_Escape));
    // The hidden field buttons too, each under the number of its place in the bar.
    QStringList przyciski = PrzyciskiPol();
    // The names stand in the order of the AddButton calls above; a button added there needs its
    // name at the same place here.
    przyciski << u"OK"_s << u"Anuluj"_s;
    PrzetlumaczPrzyciski(fgzwp::Sekcja, przyciski);
    // 432 by 147 is the least size; a longer translated caption or a taller panel enlarges the
    // dialog through sizeHint. It has to come after all widgets are laid out.
    resize(std::max(432, sizeHint().width()), std::max(147, sizeHint().height()));
    UstawRamkeStala();
}

int TFmQORGrupowaZmianaWartosciParametru::PodajWybranaWartosc() const
{
    return FZmiana.WybranaWartosc;
}

void TFmQORGrupowaZmianaWartosciParametru::UstawWybranaWartosc(int wartosc)
{
    FZmiana.WybranaWartosc = wartosc;
}

void TFmQORGrupowaZmianaWartosciParametru::DostosujKontrolke(QWidget* kontrolka)
{
    if (kontrolka == PanelParametru) {
        // Built once, on the first show of the data; later refreshes only bind and refresh.
        if (PanelParametru->PodajLiczbeParametrow() < 1) {
            // The panel has no callbacks while its parameter is being added, so building it can
            // neither read nor overwrite the chosen value.
            PanelParametru->OnPodajWartosc = nullptr;
            PanelParametru->OnUstawWartosc = nullptr;
            TDmQORParametr& p = FZmiana.WybranyParametr;
            // The choice comes in one of two forms: a range from Od to Do, or a list where
            // Wartosci holds the values and Teksty their texts.
            const TQORGrupowaZmianaWartosciParametru::TWybor wybor = FZmiana.PrzygotujWybor();
            if (wybor.Zakres)
                PanelParametru->DodajParametrZakresu(p.PodajId(), p.PodajNazwe(), wybor.Od, wybor.Do);
            else
                PanelParametru->DodajParametrListy(p.PodajId(), p.PodajNazwe(), wybor.Wartosci, wybor.Teksty);
            PanelParametru->PokazParametr(0);
            PanelParametru->UlozParametry(false);
        }
        // Set again at each refresh and before OdswiezParametry, so that the refresh already works
        // with the value in the change object. The panel and index arguments are ignored because
        // the panel holds a single parameter.
        PanelParametru->OnPodajWartosc = [this](TFmQORParametry*, int, int& w) { w = PodajWybranaWartosc(); };
        PanelParametru->OnUstawWartosc = [this](TFmQORParametry*, int, int w) { UstawWybranaWartosc(w); };
        PanelParametru->OdswiezParametry();
    }
    TFmQORWDDlgBase::DostosujKontrolke(kontrolka);
}

bool TFmQORGrupowaZmianaWartosciParametru::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone,
                                                          bool akcjaDozwolona)
{
    // An empty result means the button was not taken here and goes on to the base class; a result
    // holding false is still an answer and is returned as it is. The question counts as confirmed
    // only when the box returns 6.
    if (const std::optional<bool> wynik = TFmQORGrupowaZmianaBase::ObsluzWykonaj(
            *this, przycisk, akcjaDozwolona, *FZmiana.Wykazy->Baza, [this] {
                return TxTools::MsgBox(FZmiana.PodajPytanie(),
                                       fgzwp::T("ifTxToolsMsgBoxstrc_str",
                                                TQORGrupowaZmianaWartosciParametru::PodajTytul()),
                                       292) == 6;
            }))
        return *wynik;
    return TFmQORWDDlgBase::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}

// Choices go into `zmiana` while the dialog is still open and are not put back on cancel, so the
// caller must go by the returned value, not by WybranaWartosc. Window settings are saved after
// either outcome.
bool TFmQORGrupowaZmianaWartosciParametru::Pokaz(TQORGrupowaZmianaWartosciParametru& zmiana)
{
    const QString klucz = u"Okna\\GrupowaZmianaParametru"_s;
    TFmQORGrupowaZmianaWartosciParametru okno(nullptr, zmiana);
    okno.WczytajUstawienia(klucz);
    okno.MEdTowarow->setText(QString::number(zmiana.Zaznaczone.GetCount()));
    okno.MEdBezBlokady->setText(QString::number(zmiana.DoZmiany.GetCount()));
    // Builds the panel before the general refresh, which then finds its parameter in place and
    // does not add it again.
    okno.DostosujKontrolke(okno.PanelParametru);
    okno.DostosujWszystkieKontrolki();
    const bool ok = okno.ShowModal() == 1;
    okno.ZapiszUstawienia(klucz);
    return ok;
}

bool TFmQORGrupowaZmianaWartosciParametru::PokazIWykonaj(TDmQORWDWykazy* wykazy,
                                                         const TMacSetOfIntegers& zaznaczone,
                                                         TDmQORParametr& parametr)
{
    return TQORGrupowaZmianaWartosciParametru::PokazIWykonaj(
        wykazy, zaznaczone, parametr, [](TQORGrupowaZmianaWartosciParametru& z) { return Pokaz(z); });
}

// Gives the change class a way to open this dialog through a function that takes the change and
// returns the user's answer, so it needs no knowledge of the dialog's type.
void TFmQORGrupowaZmianaWartosciParametru::Zarejestruj()
{
    TQORGrupowaZmianaWartosciParametru::UstawOkno(
        [](TQORGrupowaZmianaWartosciParametru& z) { return Pokaz(z); });
}
