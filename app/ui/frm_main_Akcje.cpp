/*
 * Turns the main window's menu items and bar buttons into work. A run first copies the window's
 * settings and export filters into a TOpcjeUruchomienia, then lets a TQorAktual open the file and
 * do the import or export, and brings the file names back into the window. The file-structure
 * windows edit those same settings, so what is accepted there shapes the next run. Both ways in,
 * menu and button, end in the same Click methods. The Biezacy fields are the settings in force for
 * the coming run and have to be set before Uruchom copies them.
 */
#include "app/KodyWyjscia.h"
#include "app/engine/QorAktual.h"
#include "app/ui/FmFKInfo.h"
#include "app/ui/LProgressView.h"
#include "app/ui/MapaPol.h"
#include "app/ui/frm_StrukturaPlikuKontr.h"
#include "app/ui/frm_StrukturaPlikuTow.h"
#include "app/ui/frm_main.h"
#include "app/ui/frm_progress.h"
#include "contractors/ui/FmQORWDKonfImpKontr.h"
#include "framework/QORWDError.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/MExeVersion.h"
#include "platform/korvel/MacListOfIntegers.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORFunkcjeUprawnien.h"

#include <QRadioButton>
#include <QScopeGuard>
#include <QTabWidget>

using namespace Qt::StringLiterals;

// The commands of the main window: the runs of the four tabs and the menu, the check of the input file's
// structure before an import, and the file-structure windows.

namespace frm_main_Akcje_detail
{

using namespace MapaPol;

// A flag list may be shorter than the field number asked for; a field past its end counts as off.
// With 5 entries, field 7 gives 0. The lower end is not checked, so pole must not be negative.
int Flaga(const TMacListOfIntegers& flagi, int pole)
{
    return pole < flagi.GetCount() ? flagi.GetValues(pole) : 0;
}

} // namespace frm_main_Akcje_detail

using namespace frm_main_Akcje_detail;

// Like the other menu commands here, it catches exceptions itself and shows them: Qt does not
// support an exception that leaves a slot and passes through the event loop.
void Tfrm_main::ZapisDoBazyClick()
{
    try {
        ZapiszOpcjeWBazie();
    } catch (const std::exception& blad) {
        PokazBlad(blad);
    }
}

void Tfrm_main::KonfiguracjaImportuKontrClick()
{
    // The settings live in the database: without a connection there is nothing to edit.
    if (!Wykazy || !BazaDanych || !BazaDanych->GetPolaczenieAktywne())
        return;
    try {
        EdytujKonfiguracjeImportuKontr(Wykazy.get(), this);
    } catch (const std::exception& blad) {
        PokazBlad(blad);
    }
}

void Tfrm_main::EksportDoPlikuTrelvoClick()
{
    try {
        EksportujOpcjeDoPliku();
    } catch (const std::exception& blad) {
        PokazBlad(blad);
    }
}

void Tfrm_main::ImportZPlikuTrelvoClick()
{
    try {
        ImportujOpcjeZPliku();
    } catch (const std::exception& blad) {
        PokazBlad(blad);
    }
}

void Tfrm_main::Informacja1Click()
{
    try {
        PokazInformacjeOProgramie(u"Import/Eksport"_s, u"elementów bazy Qorvana"_s,
                                  TMExeVersion::GetFileVersion(), 12, 12);
    } catch (const std::exception& blad) {
        PokazBlad(blad);
    }
}

// Takes a snapshot of the window for one run, so it must be called after the Biezacy fields have
// been set. Values are copied, apart from the goods buffer flag, which is handed over by address.
TOpcjeUruchomienia Tfrm_main::OpcjeUruchomienia()
{
    TOpcjeUruchomienia opcje;
    opcje.BiezacyOdLinii = BiezacyOdLinii;
    opcje.BiezacyDoLinii = BiezacyDoLinii;
    opcje.BiezacyPlType = BiezacyPlType;
    opcje.BiezacyKwalifikator = BiezacyKwalifikator;
    // Both field lists are rebuilt element by element in the same order, because the field numbers
    // are the indices that Flaga and the run look up.
    for (auto [cel, zrodlo] :
         {std::pair{&opcje.PolaPlikuTow, &PolaPlikuTow}, std::pair{&opcje.PolaPlikuKontr, &PolaPlikuKontr}}) {
        cel->clear();
        for (int i = 0; i < zrodlo->GetCount(); ++i)
            cel->push_back(zrodlo->GetValues(i));
    }
    opcje.PoleAktywnyTow = PoleAktywnyTow;
    opcje.PoleUsunietyTow = PoleUsunietyTow;
    opcje.PoleTypTowarZwy = PoleTypTowarZwy;
    opcje.PoleTypTowarPra = PoleTypTowarPra;
    opcje.PoleTypTowarPal = PoleTypTowarPal;
    opcje.PoleTypTowarKar = PoleTypTowarKar;
    opcje.PoleTypTowarWin = PoleTypTowarWin;
    opcje.PoleTypTowarZestaw = PoleTypTowarZestaw;
    opcje.PoleTypTowarReceptura = PoleTypTowarReceptura;
    opcje.PoleTypOpakowanie = PoleTypOpakowanie;
    opcje.PoleTypUsluga = PoleTypUsluga;
    opcje.PoleTypPrepaid = PoleTypPrepaid;
    opcje.PoleAktywnyKontr = PoleAktywnyKontr;
    opcje.PoleUsunietyKontr = PoleUsunietyKontr;
    opcje.PoleDostawca = PoleDostawca;
    opcje.PoleOdbiorca = PoleOdbiorca;
    opcje.PoleProducent = PoleProducent;
    opcje.PoleSklep = PoleSklep;
    // The "Wszystkie" and "Wszystkich" export choices are not passed on: with either of them
    // checked, both filters of its pair are false.
    opcje.RBTowaryAktywneEksp = RBTowaryAktywneEksp->isChecked();
    opcje.RBTowaryUsunieteEksp = RBTowaryUsunieteEksp->isChecked();
    opcje.RBKontrahenciAktywniEksp = RBKontrahenciAktywniEksp->isChecked();
    opcje.RBKontrahenciUsunieciEksp = RBKontrahenciUsunieciEksp->isChecked();
    opcje.NazwaPlikuImportuTow = NazwaPlikuImportuTow;
    opcje.NazwaPlikuImportuKontr = NazwaPlikuImportuKontr;
    opcje.NazwaPlikuEksportuTow = NazwaPlikuEksportuTow;
    opcje.NazwaPlikuEksportuKontr = NazwaPlikuEksportuKontr;
    opcje.KatalogProgramu = FKatalogProgramu;
    // The address of the window's own flag, not a copy, so the state of the goods buffer is shared
    // between the window and the run.
    opcje.BuforTowarowZaladowany = &BuforTowarowWczytany;
    opcje.JestSklepInternetowy = JestSklepInternetowy;
    ZbierzOpcje(opcje.ZestawOpcji);
    return opcje;
}

// The common frame of a run: checks the account, builds TQorAktual, calls otworz to get the file
// and start to do the work. It returns KodBlednaAkcjaLubPlik when otworz gives false,
// KodBladPrzebiegu after an exception or a reported work error, and KodSukces otherwise.
// BazaDanych must already be set, as it is used at once.
int Tfrm_main::Uruchom(const std::function<bool(TQorAktual&)>& otworz,
                       const std::function<void(TQorAktual&)>& start)
{
    // Set just before start is called. A run that fails halfway therefore still refreshes the
    // warehouses, while a refused account or an abandoned file choice does not. The guard stands
    // outside the try block, so it acts after praca is destroyed and after an error has been
    // shown.
    bool uruchomiona = false;
    // The imports add the database's first warehouse when it has none, and a goods card saved during a run
    // may add one too: the stock choices count the warehouses again after every run.
    const auto poPracy = qScopeGuard([&] {
        if (uruchomiona)
            OdswiezMagazyny();
    });
    try {
        // Rights are read again for each run: one taken away while the window stayed open counts at once, and so
        // does an account switched off.
        BazaDanych->OdswiezDaneUzytkownika();
        if (!BazaDanych->CzyKontoAktywne())
            throw EMException(u"Konto użytkownika %1 jest nieaktywne."_s.arg(BazaDanych->GetIdUzytkownika()));
        if (!BazaDanych->GetUprawnienia().Contains(Uprawnienie::LogowanieDoProgramow))
            throw EQORWDError(2801, nullptr, NazwaUprawnienia(Uprawnienie::LogowanieDoProgramow));
        // The options are gathered after the account checks, and praca lives inside the try block,
        // so it is gone before a catch handler shows its message.
        TQorAktual praca(BazaDanych.get(), Wykazy.get(), *this, OpcjeUruchomienia());
        const bool otwarty = otworz(praca);
        // The file the operator chose is offered the next time.
        NazwaPlikuImportuTow = praca.Opcje().NazwaPlikuImportuTow;
        NazwaPlikuImportuKontr = praca.Opcje().NazwaPlikuImportuKontr;
        NazwaPlikuEksportuTow = praca.Opcje().NazwaPlikuEksportuTow;
        NazwaPlikuEksportuKontr = praca.Opcje().NazwaPlikuEksportuKontr;
        // The names are copied back before this return, so the window takes them over even when
        // the file was not opened.
        if (!otwarty)
            return KodBlednaAkcjaLubPlik;
        uruchomiona = true;
        start(praca);
        frm_progress->tlp->Wyczysc();
        // A run may end without an exception and still have failed; the error text kept by praca
        // decides the code.
        return praca.PodajBladPracy().isEmpty() ? KodSukces : KodBladPrzebiegu;
    } catch (const std::exception& blad) {
        // Cleared before the message appears, so that progress from the broken run does not stay
        // behind it.
        frm_progress->tlp->Wyczysc();
        PokazBlad(blad);
        return KodBladPrzebiegu;
    }
}

// The structure check and the PrefPLU question come first, so a refusal at either leaves the
// current settings as they were.
void Tfrm_main::ImportTowMenuClick()
{
    if (!SprawdzStrukturePliku(RekordTowaru, TypPlikuTow, SeparatorTow, MapaPolTow))
        return;
    // The place that tells whether the file has a field depends on its type: the flag list for the
    // program's own format, the field map for the others.
    const bool prefPlu = TypPlikuTow == TQorAktual::PlikWlasny ? Flaga(PolaPlikuTow, PolePrefPLU) != 0
                                                               : JestKod(MapaPolTow, PolePrefPLU);
    if (prefPlu &&
        TxTools::MsgBox(u"Dodanie/aktualizacja pola PrefPLU dla towarów wysłanych na kasy fiskalne spowoduje "
                        "nadpisanie\r\nistniejących Pref PLU w karcie towarów i późniejsze problemy w "
                        "komunikacji z urządzeniami\r\nCzy kontynuować?"_s,
                        u"Uwaga"_s, TxTools::mbYesNo | TxTools::mbIconQuestion) != TxTools::idYes)
        return;
    // Must precede Uruchom, which copies these values through OpcjeUruchomienia; set later, they
    // would miss this run.
    BiezacyKwalifikator = KwalifikatorTekstuTow;
    BiezacyOdLinii = OdLiniiTow;
    BiezacyDoLinii = DoLiniiTow;
    BiezacyPlType = PlTypeTow;
    const bool wsadowy = Wywolanie.TrybWsadowy != 0;
    // In batch mode the file name already held by the window is opened, otherwise the call gets no
    // name. The lambdas capture locals by reference, which holds because Uruchom calls them before
    // it returns.
    Uruchom(
        [&](TQorAktual& praca) {
            return wsadowy ? praca.OtworzPodanyPlikImportu(TypPlikuTow, RekordTowaru, NazwaPlikuImportuTow)
                           : praca.OtworzPlikImportuTowarow(TypPlikuTow);
        },
        [&](TQorAktual& praca) {
            praca.UruchomImport(RekordTowaru, TypPlikuTow, SeparatorTow, MapaPolTow, wsadowy, OpisyStawekVAT);
        });
}

void Tfrm_main::EksportTowMenuClick()
{
    Uruchom([](TQorAktual& praca) { return praca.OtworzPlikEksportuTowarow(); },
            [](TQorAktual& praca) { praca.UruchomEksport(RekordTowaru); });
}

void Tfrm_main::EksportKontrMenuClick()
{
    Uruchom([](TQorAktual& praca) { return praca.OtworzPlikEksportuKontrahentow(); },
            [](TQorAktual& praca) { praca.UruchomEksport(RekordKontrahenta); });
}

// Shares PlTypeTow with the goods import and sets it before Uruchom copies it. No structure check
// comes first, unlike in the goods import.
void Tfrm_main::ImportAsortymentowMenuClick()
{
    BiezacyPlType = PlTypeTow;
    Uruchom([](TQorAktual& praca) { return praca.OtworzPlikImportuAsortymentow(); },
            [](TQorAktual& praca) { praca.UruchomImportAsortymentow(); });
}

void Tfrm_main::EksportAsortymentowMenuClick()
{
    BiezacyPlType = PlTypeTow;
    Uruchom([](TQorAktual& praca) { return praca.OtworzPlikEksportuAsortymentow(); },
            [](TQorAktual& praca) { praca.UruchomEksportAsortymentow(); });
}

// Lends the structure window the main window's own lists by pointer. The Click methods read the
// field maps right after the window closes and do not copy them from PodajWynik, so changes to
// them arrive through these pointers. For contractors the VAT descriptions and the stock switches
// keep their defaults.
TStrukturaPliku::TOtoczenie Tfrm_main::OtoczenieStruktury(bool towary)
{
    TStrukturaPliku::TOtoczenie o;
    o.Flagi = towary ? &PolaPlikuTow : &PolaPlikuKontr;
    o.MapaPol = towary ? &MapaPolTow : &MapaPolKontr;
    if (towary) {
        o.OpisyStawekVAT = &OpisyStawekVAT;
        o.Stany = {&ImportStanow, &ImportStanowMin, &ImportStanowMax};
    }
    o.JestSklepInternetowy = JestSklepInternetowy;
    o.StratyMiesaWgSprzedazy = StratyMiesaWgSprzedazy;
    o.Wykazy = Wykazy.get();
    // Captures this, which is sound because the structure window is a local object run modally and
    // ends before the main window does.
    o.ZapiszOpcje = [this] { ZapiszOpcjeWBazie(); };
    return o;
}

// Copies the goods settings into the window, and back after it is accepted; a cancelled window
// skips the copying back. Afterwards the import choices that the new structure cannot serve are
// switched over.
void Tfrm_main::StrukturaplikuImportuTowMenuClick()
{
    TStrukturaPliku::TOpcje opcje;
    opcje.TypPliku = TypPlikuTow;
    opcje.Separator = SeparatorTow;
    opcje.OdLinii = OdLiniiTow;
    opcje.DoLinii = DoLiniiTow;
    opcje.Kwalifikator = KwalifikatorTekstuTow;
    opcje.PlType = PlTypeTow;
    opcje.FormatCen = FormatCen;
    opcje.PoleAktywny = PoleAktywnyTow;
    opcje.PoleUsuniety = PoleUsunietyTow;
    // The positions form a contract with the typy array below: PoleTypTowarKar goes out as entry 3
    // and comes back as entry 3. A new value must take the same place in both.
    opcje.Wartosci = {PoleTypTowarZwy, PoleTypTowarPra,    PoleTypTowarPal,       PoleTypTowarKar,
                      PoleTypTowarWin, PoleTypTowarZestaw, PoleTypTowarReceptura, PoleTypOpakowanie,
                      PoleTypUsluga,   PoleTypPrepaid};
    Tfrm_StrukturaPlikuTow okno(opcje, OtoczenieStruktury(true));
    if (okno.exec() != QDialog::Accepted)
        return;
    const TStrukturaPliku::TOpcje w = okno.PodajWynik();
    TypPlikuTow = w.TypPliku;
    SeparatorTow = w.Separator;
    OdLiniiTow = BiezacyOdLinii = w.OdLinii;
    DoLiniiTow = BiezacyDoLinii = w.DoLinii;
    KwalifikatorTekstuTow = w.Kwalifikator;
    PlTypeTow = w.PlType;
    FormatCen = w.FormatCen;
    PoleAktywnyTow = w.PoleAktywny;
    PoleUsunietyTow = w.PoleUsuniety;
    QString* typy[] = {&PoleTypTowarZwy, &PoleTypTowarPra,    &PoleTypTowarPal,       &PoleTypTowarKar,
                       &PoleTypTowarWin, &PoleTypTowarZestaw, &PoleTypTowarReceptura, &PoleTypOpakowanie,
                       &PoleTypUsluga,   &PoleTypPrepaid};
    // The bound must equal the length of typy. value(i) yields an empty string when the result
    // list is shorter, where plain indexing would run past its end.
    for (int i = 0; i < 10; ++i)
        *typy[i] = w.Wartosci.value(i);

    // With no name field in the map, skipping nameless goods would turn away what the file holds,
    // so the choice moves to automatic names. The focus shows the operator what was changed.
    if (!JestKod(MapaPolTow, PoleNazwaTowaru) && RBPominTowarBezNazwy->isChecked()) {
        RBDodajTowarZNazwaAuto->setChecked(true);
        RBDodajTowarZNazwaAuto->setFocus();
    }
    // Choosing active or removed goods needs a status field in the file. Without one the filter
    // has nothing to go by and goes back to "Wszystkie".
    if (!RBTowaryWszystkie->isChecked()) {
        const bool brakStatusu = TypPlikuTow != TQorAktual::PlikWlasny
                                     ? !JestKod(MapaPolTow, PoleStatusTowaru)
                                     : Flaga(PolaPlikuTow, PoleStatusTowaru) == 0;
        if (brakStatusu) {
            RBTowaryWszystkie->setChecked(true);
            RBTowaryWszystkie->setFocus();
        }
    }
}

// Follows the same path as the goods structure, with the contractor settings. FormatCen is neither
// sent nor read back, so the price format set for goods stays.
void Tfrm_main::StrukturaplikuImportuKontrMenuClick()
{
    TStrukturaPliku::TOpcje opcje;
    opcje.TypPliku = TypPlikuKontr;
    opcje.Separator = SeparatorKontr;
    opcje.OdLinii = OdLiniiKontr;
    opcje.DoLinii = DoLiniiKontr;
    opcje.Kwalifikator = KwalifikatorTekstuKontr;
    opcje.PlType = PlTypeKontr;
    opcje.PoleAktywny = PoleAktywnyKontr;
    opcje.PoleUsuniety = PoleUsunietyKontr;
    // Entries 0 to 3 are read back below by number, so the order here and there must agree.
    opcje.Wartosci = {PoleDostawca, PoleOdbiorca, PoleProducent, PoleSklep};
    Tfrm_StrukturaPlikuKontr okno(opcje, OtoczenieStruktury(false));
    if (okno.exec() != QDialog::Accepted)
        return;
    const TStrukturaPliku::TOpcje w = okno.PodajWynik();
    TypPlikuKontr = w.TypPliku;
    SeparatorKontr = w.Separator;
    OdLiniiKontr = BiezacyOdLinii = w.OdLinii;
    DoLiniiKontr = BiezacyDoLinii = w.DoLinii;
    KwalifikatorTekstuKontr = w.Kwalifikator;
    PlTypeKontr = w.PlType;
    PoleAktywnyKontr = w.PoleAktywny;
    PoleUsunietyKontr = w.PoleUsuniety;
    PoleDostawca = w.Wartosci.value(0);
    PoleOdbiorca = w.Wartosci.value(1);
    PoleProducent = w.Wartosci.value(2);
    PoleSklep = w.Wartosci.value(3);

    // As with goods, no status field means no filter. Checking a button that is already checked
    // changes nothing, so the present choice is not tested first.
    const bool brakStatusu = TypPlikuKontr != TQorAktual::PlikWlasny
                                 ? !JestKod(MapaPolKontr, PoleKontrahentAktywny)
                                 : Flaga(PolaPlikuKontr, PoleKontrahentAktywny) == 0;
    if (brakStatusu)
        RBKontrahenciWszyscy->setChecked(true);
}

namespace frm_main_Akcje_detail
{

// The buttons of the four tabs' bars: the tab, the button's name and text, its key and its command.
struct TPrzyciskBara {
    // Both the page index in PageControl and the index into the bary array, so it runs from 0 to
    // 3.
    int Zakladka;
    // Compared with the pressed button inside one tab. "Import" may therefore stand on tabs 0 and
    // 2, but within a tab a repeated name would reach the first row alone.
    const char16_t* Nazwa;
    const char16_t* Tekst;
    Qt::Key Klawisz;
    void (Tfrm_main::*Akcja)();
};

// Read twice: DodajPrzyciskiBarow makes the buttons from it and ObsluzBar finds the command in it,
// so one new row gives a working button. The row order within a tab is the order in which its
// buttons are added.
const TPrzyciskBara PrzyciskiBarow[] = {
    {0, u"Import", u"Import towarów", Qt::Key_F2, &Tfrm_main::ImportTowMenuClick},
    {0, u"StrukturaPliku", u"Struktura pliku", Qt::Key_F6, &Tfrm_main::StrukturaplikuImportuTowMenuClick},
    {0, u"ImportAsort", u"Import asortymentów", Qt::Key_F7, &Tfrm_main::ImportAsortymentowMenuClick},
    {1, u"Eksport", u"Eksport towarów", Qt::Key_F2, &Tfrm_main::EksportTowMenuClick},
    {1, u"EksportAsort", u"Eksport asortymentów", Qt::Key_F7, &Tfrm_main::EksportAsortymentowMenuClick},
    {2, u"Import", u"Import", Qt::Key_F2, &Tfrm_main::ImportKontrMenuClick},
    {2, u"Strukturapliku", u"Struktura pliku", Qt::Key_F6, &Tfrm_main::StrukturaplikuImportuKontrMenuClick},
    {3, u"Eksport", u"Eksport", Qt::Key_F2, &Tfrm_main::EksportKontrMenuClick},
};

} // namespace frm_main_Akcje_detail

void Tfrm_main::DodajPrzyciskiBarow()
{
    // The position is the tab number, not the number in the bar's name: Zakladka 2 means
    // MStatusButtonBar4. The bars must exist by now, which ZbudujOkno sees to.
    TMStatusButtonBar* bary[] = {MStatusButtonBar1, MStatusButtonBar2, MStatusButtonBar4, MStatusButtonBar5};
    for (const TPrzyciskBara& p : PrzyciskiBarow)
        bary[p.Zakladka]->AddButton(QString::fromUtf16(p.Nazwa), QString::fromUtf16(p.Tekst),
                                    QKeySequence(p.Klawisz));
}

// Finds the command for a pressed button by its name. A name that is not found leaves handled as
// the caller set it.
void Tfrm_main::ObsluzBar(int zakladka, TMStatusButton* przycisk, bool& handled)
{
    // The same keys, such as F2 and Escape, are given to buttons on several bars; a press coming
    // from a tab that is not in front is dropped here.
    if (PageControl->currentIndex() != zakladka)
        return;
    // The exit button is missing from the table because ZbudujOkno adds it to the bars itself.
    if (przycisk->HasName(u"Wyjscie"_s)) {
        handled = true;
        close();
        return;
    }
    for (const TPrzyciskBara& p : PrzyciskiBarow)
        if (p.Zakladka == zakladka && przycisk->HasName(QString::fromUtf16(p.Nazwa))) {
            // Set before the command starts, so the press counts as handled however the command
            // ends.
            handled = true;
            (this->*p.Akcja)();
            return;
        }
}

void Tfrm_main::MStatusButtonBar1ButtonClick(TMStatusButton* przycisk, bool& handled)
{
    ObsluzBar(0, przycisk, handled);
}

void Tfrm_main::MStatusButtonBar2ButtonClick(TMStatusButton* przycisk, bool& handled)
{
    ObsluzBar(1, przycisk, handled);
}

// Bar numbers skip 3, so bars 4 and 5 serve tabs 2 and 3.
void Tfrm_main::MStatusButtonBar4ButtonClick(TMStatusButton* przycisk, bool& handled)
{
    ObsluzBar(2, przycisk, handled);
}

void Tfrm_main::MStatusButtonBar5ButtonClick(TMStatusButton* przycisk, bool& handled)
{
    ObsluzBar(3, przycisk, handled);
}
