/*
 * Asks which lot-handling profile the marked goods are to get, then has the group change carry it
 * out. Wykonaj creates the change object, shows the dialog over it and starts the change once the
 * dialog is gone. The dialog keeps no choice of its own: DostosujKontrolke and AkceptujKontrolke
 * carry the combo box index from and to FZmiana.Profil. The profile list is read on first need and
 * kept for the dialog's life.
 */
#include "goods/ui/FmQORWyborProfiluPrtMag.h"

#include "config/DmQORWDWykazy.h"
#include "goods/QORGrupowaZmianaProfiluPrtMag.h"
#include "goods/ui/FmQORGrupowaZmianaBase.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/xTools.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace FmQORWyborProfiluPrtMag_detail
{

const QString Sekcja = u"QorWyDok_FQorWyPf"_s;

QString Tekst(const char* id, const QString& domyslny)
{
    return TMLgTools::GetString(Sekcja, QString::fromLatin1(id), domyslny);
}

} // namespace FmQORWyborProfiluPrtMag_detail

namespace fwp = FmQORWyborProfiluPrtMag_detail;

TFmQORWyborProfiluPrtMag::TFmQORWyborProfiluPrtMag(QWidget* owner, TQORGrupowaZmianaProfiluPrtMag& zmiana)
    : TFmQORWDDlgBase(owner), FZmiana(zmiana)
{
    setWindowTitle(fwp::Tekst("Caption", u"Grupowa zmiana profilu obsługi partii towarów"_s));
    QWidget* o = PodajObszar();
    auto* u = new QGridLayout(o);
    u->setContentsMargins(12, 10, 12, 10);
    u->setVerticalSpacing(6);
    auto* lblTowarow = TFmQORGrupowaZmianaBase::Nazwany(
        new QLabel(fwp::Tekst("LblTowarCaption", u"Zaznaczono towarów:"_s), o), "LblTowarow");
    MEdTowarow = TFmQORGrupowaZmianaBase::Licznik(o, "MEdTowarow");
    auto* bevel = TFmQORGrupowaZmianaBase::Nazwany(new QFrame(o), "Bevel1");
    bevel->setFrameShape(QFrame::HLine);
    bevel->setFrameShadow(QFrame::Sunken);
    auto* lblProfil = TFmQORGrupowaZmianaBase::Nazwany(
        new QLabel(fwp::Tekst("LblProfiCaption", u"Przypisz towary do profilu:"_s), o), "LblProfil");
    CbProfil = TFmQORGrupowaZmianaBase::Nazwany(new QComboBox(o), "CbProfil");
    CbProfil->setMinimumWidth(217);
    lblProfil->setBuddy(CbProfil);
    PowiazZmiane(CbProfil);
    u->addWidget(lblTowarow, 0, 0);
    u->addWidget(MEdTowarow, 0, 1, Qt::AlignLeft);
    u->addWidget(bevel, 1, 0, 1, 2);
    u->addWidget(lblProfil, 2, 0);
    u->addWidget(CbProfil, 2, 1);
    StatBar->AddButton(u"OK"_s, u"Wykonaj"_s, QKeySequence(Qt::Key_F2));
    StatBar->AddButton(u"Anuluj"_s, u"Rezygnacja"_s, QKeySequence(Qt::Key_Escape));
    PrzetlumaczPrzyciski(fwp::Sekcja, PrzyciskiPol() + QStringList{u"OK"_s, u"Anuluj"_s});
    resize(std::max(393, sizeHint().width()), std::max(94, sizeHint().height()));
    UstawRamkeStala();
}

TFmQORWyborProfiluPrtMag::~TFmQORWyborProfiluPrtMag()
{
    // FProfile is still null here when PodajProfile was never called.
    ZwolnijProfilePrtMag(FProfile);
}

// Reads the list on the first call and returns the stored one afterwards. The reference points
// into FProfile, so it must not be kept longer than the dialog.
TListaProfiliPrtMag& TFmQORWyborProfiluPrtMag::PodajProfile()
{
    if (!FProfile)
        FProfile = WczytajProfilePrtMag(*FZmiana.Wykazy);
    // Without work with lots there is no list: an empty one answers its default profile.
    if (!FProfile)
        FProfile = std::make_unique<TListaProfiliPrtMag>();
    return *FProfile;
}

void TFmQORWyborProfiluPrtMag::DostosujKontrolke(QWidget* kontrolka)
{
    if (kontrolka == CbProfil) {
        TListaProfiliPrtMag& profile = PodajProfile();
        // An empty list still gives one row, the default profile at index 0; three profiles give
        // three rows. The row number is thus the index that PodajProfilPrtMagWgIndeksu takes.
        const int ile = std::max<int>(1, int(profile.size()));
        // The method can run again for the same combo box, and without clearing it the names would
        // be added a second time.
        CbProfil->clear();
        for (int i = 0; i < ile; ++i)
            CbProfil->addItem(PodajProfilPrtMagWgIndeksu(profile, i).Nazwa);
        // An index that fits no row falls back to the first and is corrected in the change object
        // too: 5 with three rows becomes 0.
        if (FZmiana.Profil < 0 || FZmiana.Profil >= CbProfil->count())
            FZmiana.Profil = 0;
        CbProfil->setCurrentIndex(FZmiana.Profil);
    }
    TFmQORWDDlgBase::DostosujKontrolke(kontrolka);
}

void TFmQORWyborProfiluPrtMag::AkceptujKontrolke(QWidget* kontrolka)
{
    if (kontrolka == CbProfil) {
        const int i = CbProfil->currentIndex();
        // A combo box without a selection reports -1, which is stored as 0, so Profil never
        // becomes negative here.
        FZmiana.Profil = i < 0 || i >= CbProfil->count() ? 0 : i;
    }
    TFmQORWDDlgBase::AkceptujKontrolke(kontrolka);
}

bool TFmQORWyborProfiluPrtMag::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone,
                                              bool akcjaDozwolona)
{
    // The helper gets the confirmation question as a callback, where only the answer 6 counts as
    // consent. An empty result means that the button was not its own, and the base class gets it.
    if (const std::optional<bool> wynik = TFmQORGrupowaZmianaBase::ObsluzWykonaj(
            *this, przycisk, akcjaDozwolona, *FZmiana.Wykazy->Baza, [] {
                return TxTools::MsgBox(
                           u"Czy dla zaznaczonych towarów ustawić teraz wybrany profil obsługi partii?"_s,
                           fwp::Tekst("ifTxToolsMsgBoxstrc_str",
                                      u"Grupowa zmiana profilu obsługi partii towarów"_s),
                           292) == 6;
            }))
        return *wynik;
    return TFmQORWDDlgBase::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}

// The third parameter is accepted but not used. False covers an empty selection, a cancelled
// dialog and a change that did not succeed, so the caller cannot tell them apart by the result.
bool TFmQORWyborProfiluPrtMag::Wykonaj(TDmQORWDWykazy* wykazy, const TMacSetOfIntegers& zaznaczone, int)
{
    const QString tytul =
        fwp::Tekst("TxToolsMsgBox_00001", u"Grupowa zmiana profilu obsługi partii towarów"_s);
    if (zaznaczone.GetCount() == 0) {
        TxTools::MsgBox(fwp::Tekst("TxToolsMsgBox", u"Nie zaznaczono ani jednego towaru."_s), tytul, 48);
        return false;
    }
    // Declared outside the inner block because the dialog holds a reference to it and writes the
    // chosen profile into it; it has to outlive the window.
    TQORGrupowaZmianaProfiluPrtMag zmiana(zaznaczone, wykazy);
    const QString klucz = u"Okna\\GrupowaZmianaProfilu"_s;
    bool ok = false;
    {
        // The block ends the dialog's life before the change starts, so the window is already
        // destroyed while zmiana.Wykonaj runs.
        TFmQORWyborProfiluPrtMag okno(nullptr, zmiana);
        okno.WczytajUstawienia(klucz);
        okno.MEdTowarow->setText(QString::number(zaznaczone.GetCount()));
        // Fills the combo box through DostosujKontrolke, so it has to come before the window is
        // shown.
        okno.DostosujWszystkieKontrolki();
        ok = okno.ShowModal() == 1;
        okno.ZapiszUstawienia(klucz);
    }
    // The short circuit keeps the change from running after a cancel.
    return ok && zmiana.Wykonaj();
}
