/*
 * Decides where stocktaking data is imported from and lets the user pick a mobile export.
 * CzyImportZInwMobilnego settles the source from a parameter, from the absence of mobile documents
 * or by showing the dialog, whose two choices come back as idYes and idNo.
 * WybierzDaneZInwMobilnego then picks a document, through a chooser installed with
 * UstawWyborDanychInwMobilnego or through the old list, and guards against importing the same data
 * twice.
 */
#include "pricing/ui/FmQORCzyImportowacZInwMobilnego.h"

#include "config/DmQORWDWykazy.h"
#include "documents/DmQORListaDokumentow.h"
#include "framework/DmQORWDBase.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/PunktyRejestracji.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/xTools.h"

#include <QGridLayout>
#include <QLabel>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace FmQORCzyImportowacZInwMobilnego_detail
{

// The chooser is built on first use, so it can be reached while other static objects are still
// being initialised, whatever their order.
TWyborDanychInwMobilnego& Wybor()
{
    static TWyborDanychInwMobilnego wybor;
    return wybor;
}

// Registered during static initialisation, but the check reads the chooser when it is called, so
// it sees one installed later.
[[maybe_unused]] const bool ZgloszonyPunkt =
    PunktyRejestracji::Zglos(u"UstawWyborDanychInwMobilnego"_s, [] { return bool(Wybor()); });

// The document list of the old kind, limited to the active documents of the mobile application.
int WybierzZeStarejListy(TDmQORWDWykazy* wykazy, const QString& tytul)
{
    auto lista = TDmQORWDBase::Utworz<TDmQORListaDokumentow>(nullptr, wykazy);
    lista->Tytul = tytul;
    lista->FiltrAktywnych = 0;
    lista->ZmianaFiltraAktywnych = true;
    lista->UstawTypDok(TypDanychInwMobilnego);
    int id = -1;
    // The id counts only when the choice was confirmed; otherwise the result is -1, which the
    // caller takes as giving up.
    return lista->WybierzElement(nullptr, &id) ? id : -1;
}

} // namespace FmQORCzyImportowacZInwMobilnego_detail

namespace fci = FmQORCzyImportowacZInwMobilnego_detail;

TFmQORCzyImportowacZInwMobilnego::TFmQORCzyImportowacZInwMobilnego(QWidget* owner) : TFmQORWDDlgBase(owner)
{
    setObjectName(u"FmQORCzyImportowacZInwMobilnego"_s);
    setWindowTitle(u"Import danych z inwentaryzatora"_s);
    auto* uklad = new QGridLayout(PodajObszar());
    uklad->setContentsMargins(16, 12, 16, 12);
    uklad->setHorizontalSpacing(24);
    LblPytanie = new QLabel(u"Z jakiego inwentaryzatora importować dane?"_s, PodajObszar());
    LblPytanie->setObjectName(u"LblPytanie"_s);
    auto przycisk = [this](const char* nazwa, const QString& tekst) {
        auto* b = new QToolButton(PodajObszar());
        b->setObjectName(QString::fromLatin1(nazwa));
        b->setText(tekst);
        b->setAutoRaise(true);
        b->setFixedSize(64, 48);
        QFont f = b->font();
        f.setPointSize(f.pointSize() * 2);
        f.setBold(true);
        b->setFont(f);
        return b;
    };
    LblMobilny = new QLabel(u"mobilnego"_s, PodajObszar());
    LblMobilny->setObjectName(u"LblMobilny"_s);
    SbMobilny = przycisk("SbMobilny", u"M"_s);
    LblSprzetowy = new QLabel(u"sprzętowego"_s, PodajObszar());
    LblSprzetowy->setObjectName(u"LblSprzetowy"_s);
    SbSprzetowy = przycisk("SbSprzetowy", u"S"_s);
    connect(SbMobilny, &QToolButton::clicked, this, [this] { SbMobilnyClick(); });
    connect(SbSprzetowy, &QToolButton::clicked, this, [this] { SbSprzetowyClick(); });
    uklad->addWidget(LblPytanie, 0, 0, 1, 2);
    uklad->addWidget(LblMobilny, 1, 0, Qt::AlignHCenter);
    uklad->addWidget(LblSprzetowy, 1, 1, Qt::AlignHCenter);
    uklad->addWidget(SbMobilny, 2, 0, Qt::AlignHCenter);
    uklad->addWidget(SbSprzetowy, 2, 1, Qt::AlignHCenter);
    // ObsluzPrzycisk recognises the buttons by these names, so a change here has to be repeated
    // there.
    StatBar->AddButton(u"Anuluj"_s, u"Anuluj"_s, QKeySequence(Qt::Key_Escape));
    StatBar->AddButton(u"Mobilny"_s, u"Mobilny"_s, QKeySequence(Qt::Key_M), false);
    StatBar->AddButton(u"Sprzetowy"_s, u"Sprzetowy"_s, QKeySequence(Qt::Key_S), false);
    // Sized after the controls are in place, so the hint covers them; the width does not go below
    // 322.
    resize(std::max(322, sizeHint().width()), sizeHint().height());
    UstawRamkeStala();
}

void TFmQORCzyImportowacZInwMobilnego::SbMobilnyClick()
{
    // idYes stands for the mobile device and idNo for the hardware one; CzyImportZInwMobilnego
    // relies on this pairing.
    UstawWynikModalny(TxTools::idYes);
}

void TFmQORCzyImportowacZInwMobilnego::SbSprzetowyClick()
{
    UstawWynikModalny(TxTools::idNo);
}

bool TFmQORCzyImportowacZInwMobilnego::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone,
                                                      bool akcjaDozwolona)
{
    if (przycisk->HasName(u"Anuluj"_s)) {
        // A result other than idYes and idNo, which the caller treats as a cancelled import.
        if (akcjaDozwolona)
            UstawWynikModalny(2);
        return akcjaDozwolona;
    }
    if (przycisk->HasName(u"Mobilny"_s) || przycisk->HasName(u"Sprzetowy"_s)) {
        // Passes the key on to the matching tool button, so keyboard and mouse end in the same
        // click handler.
        if (akcjaDozwolona)
            KliknijPrzycisk(przycisk->HasName(u"Mobilny"_s) ? SbMobilny : SbSprzetowy);
        return akcjaDozwolona;
    }
    return TFmQORWDDlgBase::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}

bool CzyImportZInwMobilnego(TDmQORWDWykazy* wykazy, bool& mobilny)
{
    // 1 fixes the mobile source and 2 the hardware one, both without a question; other values
    // leave the decision to the steps below.
    const int zrodlo = wykazy->PodajParametr(589)->GetAsInteger();
    if (zrodlo == 1 || zrodlo == 2) {
        mobilny = zrodlo == 1;
        return true;
    }
    mobilny = false;
    // With no mobile document to choose from, the question is pointless and the hardware device is
    // taken.
    if (!TDmQORListaDokumentow::CzyJestDokumentTypu(wykazy, TypDanychInwMobilnego))
        return true;
    mobilny = true;
    const QString klucz = u"Okna\\CzyImportZInwMobilnego"_s;
    TFmQORCzyImportowacZInwMobilnego okno(nullptr);
    // Settings are read before the window is shown and written back after it closes, also when the
    // user cancels.
    okno.WczytajUstawienia(klucz);
    okno.DostosujWszystkieKontrolki();
    const int wynik = okno.ShowModal();
    okno.ZapiszUstawienia(klucz);
    if (wynik == TxTools::idYes || wynik == TxTools::idNo) {
        mobilny = wynik == TxTools::idYes;
        return true;
    }
    // On cancel `mobilny` is still true from above, so the caller must look at the returned value
    // first.
    return false;
}

void UstawWyborDanychInwMobilnego(TWyborDanychInwMobilnego wybor)
{
    // Replaces the earlier chooser; an empty one brings back the old list.
    fci::Wybor() = std::move(wybor);
}

int WybierzDaneZInwMobilnego(TDmQORWDWykazy* wykazy, bool dlaWpisuHZC, const TMacSetOfIntegers* zaimportowane)
{
    const QString tytul = u"Wybierz dane wyeksportowane z mobilnego inwentaryzatora"_s;
    const QString pytanie = (dlaWpisuHZC ? u"Te dane zostały już zaimportowane na edytowany wpis HZC."_s
                                         : u"Te dane zostały już zaimportowane na edytowany dokument."_s) +
                            u"\r\nNa pewno dodać je ponownie?"_s;
    const TWyborDanychInwMobilnego& nowa = fci::Wybor();
    // The installed chooser is used only when the configuration also asks for the new document
    // list.
    const bool nowaLista = nowa && wykazy->CzyNowyWykazDokumentow();
    // Refusing to add the same data again reopens the list, so the loop ends with an accepted
    // document or a cancelled choice.
    for (;;) {
        const int id = nowaLista ? nowa(wykazy, tytul) : fci::WybierzZeStarejListy(wykazy, tytul);
        // A null set means there is nothing to compare with, and the choice is accepted without a
        // question.
        if (id < 0 || zaimportowane == nullptr || !zaimportowane->Contains(id))
            return id;
        // The second button, No, is the default, so confirming by reflex does not import the data
        // twice.
        if (TxTools::MsgBox(pytanie, u"Import z inwentaryzatora mobilnego"_s,
                            TxTools::mbYesNo | TxTools::mbIconQuestion | TxTools::mbDefButton2) ==
            TxTools::idYes)
            return id;
    }
}
