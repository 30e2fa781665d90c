/*
 * Drives the buttons of the user form: it decides which ones are visible and enabled, carries out
 * the commands behind them and handles clicks for passwords, toolbar icons, the linked contractor
 * and e-mail settings. ModyfikujPrzyciski derives the button state from the user record, the
 * rights, the focused control and the settings clipboard. ObsluzPrzycisk matches a pressed button
 * by its name and makes its own checks before it acts, so a command does not rely on the button
 * state alone. Several commands press one of the form's own buttons, and the click handlers test
 * their own preconditions again. Commands that no branch recognises go to the base class.
 */
#include "users/ui/FmQORFormularzUzytkownika.h"

#include "config/DmQORWDWykazy.h"
#include "contractors/DmQORKontrahent.h"
#include "framework/DmQORWDBase.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORFunkcjeUprawnien.h"
#include "users/DmQORUzNaSklep.h"
#include "users/DmQORUzytkownik.h"
#include "users/QORSchowek.h"
#include "users/SprawdzenieZapisuUzytkownika.h"
#include "users/ui/SiatkaUprawnien.h"

#include <QCheckBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>
#include <optional>

using namespace Qt::StringLiterals;

// Works from a snapshot of flags taken at the top, so related buttons agree with each other within
// one pass. It only sets state and changes nothing in the user record, which means it can run as
// often as the form needs a refresh.
void TFmQORFormularzUzytkownika::ModyfikujPrzyciski(TMStatusButtonBar* bar)
{
    TDmQORUzytkownik& u = PodajUzytkownika();
    const bool edycja = CzyMoznaZapisac();
    const bool sklep = u.CzyUzytkownikSklepu();
    const bool kopia = u.CzyKopiaSklepu();
    const bool nowy = u.CzyNowy();
    const bool narzucony = u.CzyNarzuconyPrzezCentrale();
    const bool zalogowany = CzyZalogowany();
    const bool dyktuje = CzyRolaDyktuje();
    const bool administrator = CzyPrawo(Uprawnienie::AdministracjaUzytkownikow);
    TQORSchowek* schowek = Wykazy->PodajSchowek();
    QWidget* aktywna = PodajAktywnaKontrolke();
    // The mark-all buttons make sense only with the focus on one of these five grids. No focused
    // control gives false, which hides both buttons.
    const bool wSiatce =
        aktywna != nullptr && (aktywna == GrUprawnienia || aktywna == GrKasy || aktywna == GrMagUz ||
                               aktywna == GRSklepUz || aktywna == GrSklepOp);
    // Both tests are needed: the page must be the current one and its tab must be visible to this
    // user.
    const bool naUprawnieniach = PgCtrl->currentWidget() == TsQorvana && CzyTabWidoczna(TsQorvana);
    // Visibility and enabled state are set separately, so a button can be hidden on the bar and
    // still enabled. A name that the bar does not have is skipped, which lets bars with fewer
    // buttons use the same code.
    const auto ustaw = [bar](const char* nazwa, bool widoczny, bool dostepny) {
        if (TMStatusButton* p = bar->FindButton(QString::fromLatin1(nazwa))) {
            p->SetVisible(widoczny);
            p->SetEnabled(dostepny);
        }
    };
    // While a role dictates the rights the two buttons stay visible but disabled, so the user sees
    // that marking exists but is not open here.
    ustaw("Wszystkie", wSiatce, wSiatce && edycja && !dyktuje);
    ustaw("Zadne", wSiatce, wSiatce && edycja && !dyktuje);
    ustaw("UprDoSchowka", true, edycja && !narzucony);
    const bool uprawnienia = schowek != nullptr && schowek->CzyZawieraUprawnienia();
    // Pasting rights needs more than copying them: the clipboard must hold rights and no role may
    // dictate them, because the role's rights would conflict with the pasted ones.
    ustaw("UprZeSchowka", uprawnienia, uprawnienia && edycja && !narzucony && !dyktuje);
    ustaw("NarzedziaDoSchowka", true, edycja && !nowy && !narzucony);
    // Settings can be pasted only between users of the same kind. With the clipboard flag true and
    // sklep false, for example, narzedzia is false and the paste button is hidden. The panel and
    // toolbar settings below follow the same rule with flags of their own.
    const bool narzedzia =
        schowek != nullptr && schowek->CzyZawieraUstawieniaNarzedzi() && schowek->FCzyUzNSNarzedzia == sklep;
    ustaw("NarzedziaZeSchowka", narzedzia, narzedzia && edycja);
    ustaw("PanelDoSchowka", true, edycja && !nowy && !narzucony);
    const bool panel =
        schowek != nullptr && schowek->CzyZawieraUstawieniaPanelu() && schowek->FCzyUzNSPanelu == sklep;
    ustaw("PanelZeSchowka", panel, panel && edycja);
    ustaw("KopiujNaSklepy", sklep, sklep && edycja);
    // One condition serves the command on the bar, the form's button and its label. The command
    // itself is never shown on the bar, so the form's button is the visible way to reach it.
    const bool wymus = edycja && !kopia && !zalogowany;
    ustaw("WymusZmianeHasla", false, wymus);
    SbWymusZmianeHasla->setVisible(wymus);
    LblWymusZmianeHasla->setVisible(wymus);
    ustaw("PasekNarzedziowy", false, !CzyZarzadzaCentrala() && administrator && !kopia);
    ustaw("PasekNarzDoSchowka", true, administrator);
    // Pasting toolbar icons depends on the administration right and not on edycja, unlike the
    // other paste buttons.
    const bool pasek = !kopia && schowek != nullptr && schowek->CzyZawieraUstawieniaPaska() &&
                       schowek->FCzyUzNSPaska == sklep;
    ustaw("PasekNarzZeSchowka", pasek, pasek && administrator);
    ustaw("Kontekst", naUprawnieniach, naUprawnieniach);
    // Stepping between hits needs at least one found row, so both buttons stay hidden until a
    // search has filled WierszeKontekstu.
    const bool trafienia = naUprawnieniach && !WierszeKontekstu.empty();
    ustaw("KontekstPrev", trafienia, trafienia);
    ustaw("KontekstNext", trafienia, trafienia);
    // E-mail settings belong to a saved user and may be opened by that user or by an
    // administrator, the same rule as in SbKonfigEmailClick.
    const bool email = !nowy && (zalogowany || administrator);
    ustaw("KonfigEmail", false, email);
    SbKonfigEmail->setVisible(email);
    LblKonfigEmail->setVisible(email);
    ustaw("PowiazanyKontrahent", false, !nowy);

    // In the shops list the same two buttons do other work: ZaznaczWszystkie opens the choice of
    // shops or removes the current one. The captions change to match, and are set back when
    // another control has the focus.
    const bool sklepy = aktywna == GRSklepUz;
    if (TMStatusButton* p = bar->FindButton(u"Wszystkie"_s))
        p->SetText(sklepy ? Tekst("BText", "Ustaw") : Tekst("BText_00001", "Wszystkie"));
    if (TMStatusButton* p = bar->FindButton(u"Zadne"_s))
        p->SetText(sklepy ? Tekst("BText_00002", "Usuń") : Tekst("BText_00003", "Żadne"));
    // The shortcuts are set on each pass, and buttons absent from the bar are skipped.
    for (const auto& [nazwa, skrot] :
         {std::pair{"UprDoSchowka", "Ctrl+F5"}, std::pair{"UprZeSchowka", "Ctrl+F6"},
          std::pair{"NarzedziaDoSchowka", "Ctrl+F3"}, std::pair{"NarzedziaZeSchowka", "Ctrl+F4"},
          std::pair{"PanelDoSchowka", "Ctrl+F1"}, std::pair{"PanelZeSchowka", "Ctrl+F2"},
          std::pair{"KopiujNaSklepy", "Shift+Ctrl+Ins"}})
        if (TMStatusButton* p = bar->FindButton(QString::fromLatin1(nazwa)))
            p->SetShortCut(QKeySequence(QString::fromLatin1(skrot)));

    // The emergency password change is for another, already saved user who is neither a shop user
    // nor a shop copy.
    const bool haslo = !kopia && !nowy && !sklep && !zalogowany;
    SbZmianaHasla->setVisible(haslo);
    SbZmianaHasla->setEnabled(edycja || haslo);
    LblZmianaHasla->setVisible(haslo);
    LblZmianaHasla->setEnabled(SbZmianaHasla->isEnabled());
    SbZmianaHaslaPrepaid->setVisible(!kopia);
    SbZmianaHaslaPrepaid->setEnabled(edycja || !kopia);
    LblZmianaHaslaPrepaid->setVisible(!kopia);
    LblZmianaHaslaPrepaid->setEnabled(SbZmianaHaslaPrepaid->isEnabled());
    // The minimum size is worked out after the buttons and labels above have been shown or hidden,
    // since their visibility affects the room needed.
    UstawNajmniejszyRozmiar();
    // The base class comes last, so it works on a bar that already has this form's state.
    TFmQORFormularzElementu::ModyfikujPrzyciski(bar);
}

// Finds the grid that a mark-all command should act on, or null when the focus is elsewhere.
// Callers have to handle null.
TMTextGrid* TFmQORFormularzUzytkownika::PodajAktywnaSiatke() const
{
    QWidget* aktywna = PodajAktywnaKontrolke();
    if (aktywna == nullptr)
        return nullptr;
    // The focus may sit on a child widget inside a grid, so an ancestor counts as well as the grid
    // itself.
    for (TMTextGrid* s : {GrUprawnienia, GrKasy, GrMagUz, GRSklepUz, GrSklepOp})
        if (aktywna == s || s->isAncestorOf(aktywna))
            return s;
    return nullptr;
}

// Assigns or clears every row of the given grid in the user record, then lets the control catch
// up. The rights grid is handed over whole to Siatka and returns early. The shops list is the
// exception, because it has no check boxes. The caller must pass a real grid, not null, and must
// have checked that the user may be edited.
void TFmQORFormularzUzytkownika::ZaznaczWszystkie(TMTextGrid* siatka, bool wartosc)
{
    TDmQORUzytkownik& u = PodajUzytkownika();
    if (siatka == GrUprawnienia) {
        Siatka->ZaznaczWszystkie(wartosc);
        return;
    }
    if (siatka == GrKasy) {
        // An open cell editor is dropped before the assignments change, so that it cannot later
        // write its text over a row whose state is different.
        GrKasy->DiscardEditor();
        for (int i = 0; i < u.PodajIloscKas(); ++i)
            u.UstawKasePrzydzielona(i, wartosc);
    } else if (siatka == GrMagUz) {
        for (int i = 0; i < u.PodajIloscMagazynow(); ++i)
            u.UstawMagazynPrzydzielony(i, wartosc);
    } else if (siatka == GrSklepOp) {
        // As for a click: the supervision needs right 101 and a chain's head office.
        if (!CzyMoznaNadzorowac())
            return;
        for (int i = 0; i < u.PodajIloscSklepowOpiekuna(); ++i)
            u.UstawSklepOpiekunaPrzydzielony(i, wartosc);
    } else if (siatka == GRSklepUz) {
        // True opens the choice of shops, while false removes only the shop on the current row,
        // not the whole list.
        if (wartosc)
            u.WybierzSklepy();
        else
            u.UsunSklep(GRSklepUz->GetRow());
    }
    // The setters above change only the record, so the grid has to be adjusted to show the new
    // state.
    DostosujKontrolke(siatka);
}

// Guards the paste and copy commands that address the user by id, which need a user already saved.
// For a new user it shows the given message and returns false, so the caller can skip the
// operation. The id parameters are text keys, and tekst is the default wording.
bool TFmQORFormularzUzytkownika::CzyZapisanyDoWklejenia(const char* id, const char* tekst,
                                                        const char* idTytulu)
{
    if (!PodajUzytkownika().CzyNowy())
        return true;
    TxTools::MsgBox(Tekst(id, tekst), Tekst(idTytulu, "Uwaga"), TxTools::mbIconInformation);
    return false;
}

// Returns false when the command is refused and true when it has been dealt with, even if that
// only meant showing a message. Tab commands depend on moznaZmienicZakladke and the rest on
// moznaWykonac. Some branches end in dalej, which lets the base class process the same button
// after the form's own work.
bool TFmQORFormularzUzytkownika::ObsluzPrzycisk(TMStatusButton* przycisk, bool moznaZmienicZakladke,
                                                bool moznaWykonac)
{
    TDmQORUzytkownik& u = PodajUzytkownika();
    const auto jest = [przycisk](const char* nazwa) { return przycisk->HasName(QString::fromLatin1(nazwa)); };
    const auto dalej = [&] {
        return TFmQORFormularzElementu::ObsluzPrzycisk(przycisk, moznaZmienicZakladke, moznaWykonac);
    };
    const bool edycja = CzyMoznaZapisac();
    const bool kopia = u.CzyKopiaSklepu();
    const bool sklep = u.CzyUzytkownikSklepu();
    const bool administrator = CzyPrawo(Uprawnienie::AdministracjaUzytkownikow);
    TQORSchowek* schowek = Wykazy->PodajSchowek();

    if (jest("Wszystkie") || jest("Zadne")) {
        if (!moznaWykonac || !edycja)
            return false;
        TMTextGrid* aktywna = PodajAktywnaSiatke();
        // While a cell of the tills grid is being edited the command is refused, so the text being
        // typed is left alone.
        if (aktywna == GrKasy && GrKasy->GetEditing())
            return false;
        // A role that dictates the rights keeps every grid as it is, as the disabled buttons show.
        if (CzyRolaDyktuje())
            return true;
        // With no grid focused nothing is marked, but the command still counts as handled.
        if (aktywna != nullptr)
            ZaznaczWszystkie(aktywna, jest("Wszystkie"));
        UstawStanKontrolek();
        return true;
    }
    if (jest("PrevTab") || jest("NextTab")) {
        if (!moznaZmienicZakladke)
            return false;
        const int n = PgCtrl->count();
        const int krok = jest("NextTab") ? 1 : -1;
        // Looks for the next visible tab in the chosen direction, wrapping at the ends and trying
        // each other tab at most once. Adding n before the second modulo keeps the index from
        // going negative: with 5 tabs, the first one current and PrevTab pressed, (0 - 1) % 5 is
        // -1, and (-1 + 5) % 5 gives 4, the last tab. If no other tab is visible the current one
        // stays.
        for (int i = 1; i < n; ++i) {
            const int j = ((PgCtrl->currentIndex() + krok * i) % n + n) % n;
            if (PgCtrl->isTabVisible(j)) {
                PgCtrl->setCurrentIndex(j);
                break;
            }
        }
        PgCtrlChange();
        return true;
    }
    if (jest("PrevTabInaczej") || jest("NextTabInaczej")) {
        if (!moznaZmienicZakladke)
            return false;
        // The alternative commands click the ordinary button on the status bar, so there is one
        // path for changing tabs. A missing button makes this a handled command with no effect.
        if (TMStatusButton* p = StatBar->FindButton(jest("NextTabInaczej") ? u"NextTab"_s : u"PrevTab"_s))
            p->DoClick();
        return true;
    }
    for (const auto& [nazwa, strona] : {std::pair{"TabQorvana", TsQorvana}, std::pair{"TabKasy", TsKasy},
                                        std::pair{"TabMagUz", TsMagUz}, std::pair{"TabSklepOp", TSOpiekun}})
        if (jest(nazwa)) {
            // A direct jump is refused when the tab is hidden, so a shortcut cannot open a page
            // that the user's rights hide.
            if (!moznaZmienicZakladke || !CzyTabWidoczna(strona))
                return false;
            UstawTab(strona);
            return true;
        }
    if (jest("ZmianaHasla")) {
        if (!moznaWykonac || !edycja || kopia || u.CzyNowy() || sklep || CzyZalogowany())
            return false;
        KliknijPrzycisk(SbZmianaHasla);
        return true;
    }
    if (jest("ZmianaHaslaPrepaid")) {
        // The prepaid password is on the tills' page: refused as the page is, where the user's rights hide
        // it.
        if (!moznaWykonac || !edycja || kopia || !CzyTabWidoczna(TsKasy))
            return false;
        KliknijPrzycisk(SbZmianaHaslaPrepaid);
        return true;
    }
    if (jest("UprDoSchowka")) {
        if (!moznaWykonac || !edycja || schowek == nullptr)
            return false;
        schowek->KopiujUprawnienia(u.Uprawnienia, u.PodajId(), true, u.PodajIdentyfikator(), sklep);
        // The copy may turn a paste button on, because its state is read from the clipboard, so
        // the controls are refreshed at once.
        UstawStanKontrolek();
        return true;
    }
    if (jest("UprZeSchowka")) {
        // The role's rights are the user's while the role dictates them.
        if (!moznaWykonac || !edycja || schowek == nullptr || CzyRolaDyktuje())
            return false;
        // Only a successful paste adjusts these controls. The rights show not just in the grid but
        // also in the three check boxes and in the page control, so all of them must follow the
        // new set.
        if (schowek->UstawUprawnienia(u.Uprawnienia, u.PodajId(), true, sklep))
            for (QWidget* k :
                 std::initializer_list<QWidget*>{GrUprawnienia, CbQorvana, CbKasy, CbKierowca, PgCtrl})
                DostosujKontrolke(k);
        UstawStanKontrolek();
        return true;
    }
    if (jest("NarzedziaDoSchowka") || jest("PanelDoSchowka")) {
        if (!moznaWykonac || !edycja || schowek == nullptr)
            return false;
        // Both copies take the last argument from sklep, the value that the paste buttons later
        // compare with the kind of user being edited.
        if (jest("NarzedziaDoSchowka"))
            schowek->KopiujUstawieniaNarzedzi(u.PodajId(), u.PodajIdentyfikator(), true, sklep);
        else
            schowek->KopiujUstawieniaPanelu(u.PodajId(), u.PodajIdentyfikator(), true, sklep);
        UstawStanKontrolek();
        return true;
    }
    if (jest("NarzedziaZeSchowka")) {
        if (!moznaWykonac || !edycja || schowek == nullptr)
            return false;
        // A new user gets the message and no paste. The command still returns true, since the
        // refusal has already been explained.
        if (CzyZapisanyDoWklejenia("MFoObsluzPrTxToolsMsgBox",
                                   "Aby wkleić ustawienia zakładki \"Narzędzia\" należy najpierw zapisać "
                                   "użytkownika",
                                   "MFoObsluzPrTxToolsMsgBox_00001"))
            schowek->WklejUstawieniaNarzedzi(u.PodajId(), true, sklep);
        return true;
    }
    if (jest("PanelZeSchowka")) {
        if (!moznaWykonac || !edycja || schowek == nullptr)
            return false;
        if (CzyZapisanyDoWklejenia("MFoObsluzPrTxToolsMsgBox_00006",
                                   "Aby wkleić ustawienia zakładki \"Panel sklepu\" należy najpierw zapisać "
                                   "użytkownika",
                                   "MFoObsluzPrTxToolsMsgBox_00007"))
            schowek->WklejUstawieniaPanelu(u.PodajId(), true, sklep);
        return true;
    }
    if (jest("PasekNarzDoSchowka")) {
        if (!moznaWykonac || kopia || schowek == nullptr)
            return false;
        schowek->KopiujUstawieniaPaska(u.PodajId(), u.PodajIdentyfikator(), true, sklep);
        UstawStanKontrolek();
        return true;
    }
    if (jest("PasekNarzZeSchowka")) {
        if (!moznaWykonac || kopia || schowek == nullptr)
            return false;
        // The order matters: first the check for a saved user, then the paste, and only after a
        // successful paste the reload. The paste is given just the user's id, so the icon settings
        // held in u must be read again to match; otherwise a later use of u would work with the
        // old ones.
        if (CzyZapisanyDoWklejenia("MFoObsluzPrTxToolsMsgBox_00002",
                                   "Aby wkleić ustawienia ikonek paska narzędziowego należy najpierw zapisać "
                                   "użytkownika",
                                   "MFoObsluzPrTxToolsMsgBox_00003") &&
            schowek->WklejUstawieniaPaska(u.PodajId(), true, sklep))
            u.WczytajUstawieniaPaska(u.PodajId());
        return true;
    }
    if (jest("KopiujNaSklepy")) {
        if (!moznaWykonac || !edycja)
            return false;
        // Only a shop user's id names a row of the shop users; a back-office id would copy an unrelated one.
        if (!sklep)
            return true;
        if (CzyZapisanyDoWklejenia("MFoObsluzPrTxToolsMsgBox_00008",
                                   "Aby skopiować tego użytkownika - należy najpierw zapisać go do bazy",
                                   "MFoObsluzPrTxToolsMsgBox_00009"))
            KopiujUzytkownikaNaSklepy(Wykazy, u.PodajId());
        return true;
    }
    if (jest("WymusZmianeHasla")) {
        if (!moznaWykonac || !edycja || kopia || CzyZalogowany())
            return false;
        // The button press does the work, and the base class then gets the same command through
        // dalej.
        KliknijPrzycisk(SbWymusZmianeHasla);
        return dalej();
    }
    if (jest("KonfigEmail")) {
        if (!moznaWykonac || !edycja || u.CzyNowy() || !(CzyZalogowany() || administrator))
            return false;
        KliknijPrzycisk(SbKonfigEmail);
        return dalej();
    }
    if (jest("PasekNarzedziowy")) {
        if (!moznaWykonac || CzyZarzadzaCentrala() || !administrator || kopia)
            return false;
        KliknijPrzycisk(SbNarzedzia);
        return dalej();
    }
    if (jest("Kontekst")) {
        if (!moznaWykonac)
            return false;
        // The result has three outcomes: an empty optional passes the command to the base class,
        // while true or false is returned as it stands. The hit rows and position handed over here
        // are the same fields that PrzejdzDoKontekstu steps through.
        const std::optional<bool> wynik = Siatka->Kontekst(
            TekstKontekstu, WierszeKontekstu, PozycjaKontekstu,
            {Tekst("TFmQORFoObsluzPrstr_00002",
                   "Liczba wyników wyszukiwania o nazwie uprawnienia zawierającej \""),
             Tekst("zPrTxToolsMsgBoxstrc_str_00002", "Znaleziono uprawnienia"),
             Tekst("TFmQORFoObsluzPrstr_00003", "Nie znaleziono uprawnienia o nazwie zawierającej: \""),
             Tekst("zPrTxToolsMsgBoxstrc_str_00003", "Brak wyników wyszukiwania")});
        if (!wynik)
            return dalej();
        return *wynik;
    }
    if (jest("KontekstPrev") || jest("KontekstNext")) {
        if (!moznaWykonac)
            return false;
        PrzejdzDoKontekstu(jest("KontekstNext"));
        return dalej();
    }
    if (jest("PowiazanyKontrahent")) {
        if (!moznaWykonac || u.CzyNowy())
            return false;
        KliknijPrzycisk(SbPowKontrahent);
        return dalej();
    }
    return dalej();
}

// Leaves the rules to SprawdzZapisUzytkownika and supplies a callback that brings the control at
// fault into view.
void TFmQORFormularzUzytkownika::SprawdzPoprawnosc()
{
    // A language other than the program's own takes effect at the next log-in.
    TDmQORUzytkownik& u = PodajUzytkownika();
    const QString jezykProgramu = u.PodajBazeDanych()->LangUsed();
    SprawdzZapisUzytkownika(u, JezykPoWczytaniu, jezykProgramu, [this](const QString& nazwa) {
        // The control is looked up by its Qt object name, and a name that matches no child is
        // ignored.
        if (auto* kontrolka = findChild<QWidget*>(nazwa)) {
            // A control placed directly on the tills' page needs that page current first, or it
            // would be shown on a hidden page.
            if (QWidget* strona = kontrolka->parentWidget(); strona == TsKasy)
                PgCtrl->setCurrentWidget(TsKasy);
            PokazKontrolke(kontrolka);
        }
    });
}

// Sets another user's password without asking for the old one. The button's Tag property carries
// the outcome: it is 0 from the start and becomes 1 only after the change, so each early return
// leaves 0.
void TFmQORFormularzUzytkownika::SbZmianaHaslaClick()
{
    TDmQORUzytkownik& u = PodajUzytkownika();
    SbZmianaHasla->setProperty("Tag", 0);
    // The last test compares ids to keep the logged-in user from changing their own password this
    // way.
    if (CzyZarzadzaCentrala() || !CzyPrawo(Uprawnienie::AdministracjaUzytkownikow) || u.CzyKopiaSklepu() ||
        u.CzyNowy() || u.CzyUzytkownikSklepu() || u.PodajId() == u.PodajBazeDanych()->GetUzId())
        return;
    const QString tytul = Tekst("ifTxToolsMsgBoxstrc_str_00001", "Awaryjna zmiana hasła");
    // The second button is the default, so pressing Enter by reflex answers No.
    if (TxTools::MsgBox(
            Tekst("str_00009", "Uwaga: Zmiana hasła została przewidziana jako awaryjna operacja,\r\n") +
                Tekst("str_00010", "na wypadek gdyby któryś z użytkowników zapomniał swojego "
                                   "dotychczasowgo hasła.\r\n") +
                Tekst("str_00011", "Czy kontynuować?"),
            tytul, TxTools::mbYesNo | TxTools::mbIconQuestion | TxTools::mbDefButton2) != TxTools::idYes)
        return;
    const std::optional<QString> haslo =
        u.PodajBazeDanych()->PobierzHaslo(u.PodajIdentyfikator(), kzhZmianaAwaryjna);
    // An empty optional means that no new password was obtained, and the old one stays.
    if (!haslo)
        return;
    // The verification has to come before ZmienHaslo. Its outcome is not read here, so only an
    // exception thrown from it keeps the next line from running.
    u.PodajBazeDanych()->WeryfikacjaHaslaPrzedOperacjaSerwisowa(3, false);
    u.ZmienHaslo(*haslo);
    TxTools::MsgBox(Tekst("TxToolsMsgBox", "Hasło wybranego użytkownika zostało zmienione"),
                    Tekst("TxToolsMsgBox_00001", "Awaryjna zmiana hasła"), TxTools::mbIconInformation);
    SbZmianaHasla->setProperty("Tag", 1);
}

// Uses the same Tag protocol as SbZmianaHaslaClick, but also accepts new users, for whom the
// password waits in the record.
void TFmQORFormularzUzytkownika::SbZmianaHaslaPrepaidClick()
{
    TDmQORUzytkownik& u = PodajUzytkownika();
    SbZmianaHaslaPrepaid->setProperty("Tag", 0);
    if (!CzyMoznaZapisac() || u.CzyKopiaSklepu())
        return;
    // The text is trimmed, so an identifier made only of spaces counts as empty.
    if (EdIdentPrepaid->text().trimmed().isEmpty()) {
        TxTools::MsgBox(Tekst("MFoSbZmianaTxToolsMsgBox", "Proszę najpierw wypełnić identyfikator PrePaid."),
                        QString(), TxTools::mbIconWarning);
        return;
    }
    const std::optional<QString> haslo =
        u.PodajBazeDanych()->PobierzHaslo(u.PodajIdentyfikator(), kzhHasloPrepaid);
    if (!haslo)
        return;
    // A new user has no saved row to change yet, so the password is kept in NoweHasloPrepaid and
    // neither the verification nor the message follows. A saved user's password is changed
    // straight away.
    if (u.CzyNowy()) {
        u.NoweHasloPrepaid = *haslo;
    } else {
        u.PodajBazeDanych()->WeryfikacjaHaslaPrzedOperacjaSerwisowa(3, false);
        u.ZmienHasloPrepaid(*haslo);
        TxTools::MsgBox(
            Tekst("MFoSbZmianaTxToolsMsgBox_00001", "Hasło logowania do serwisu PrePaid zostało zmienione"),
            Tekst("MFoSbZmianaTxToolsMsgBox_00002", "Zmiana hasła PrePaid"), TxTools::mbIconInformation);
    }
    SbZmianaHaslaPrepaid->setProperty("Tag", 1);
}

void TFmQORFormularzUzytkownika::SbWymusZmianeHaslaClick()
{
    TDmQORUzytkownik& u = PodajUzytkownika();
    if (!CzyMoznaZapisac() || u.CzyKopiaSklepu() || CzyZalogowany())
        return;
    if (TxTools::MsgBox(
            Tekst("TFmQORFoSbWymusZtxt",
                  "Czy ustawić teraz użytkownikowi wymuszenie zmiany hasła przy kolejnym logowaniu?"),
            Tekst("YesTxToolsMsgBoxtxtc_str", "Wymuszenie zmiany hasła"),
            TxTools::mbYesNo | TxTools::mbIconQuestion) == TxTools::idYes)
        u.WymusZmianeHasla();
}

// Opens the toolbar configuration for another user. The logged-in user is pointed to the menu
// action instead, and nothing is changed for them here.
void TFmQORFormularzUzytkownika::SbNarzedziaClick()
{
    TDmQORUzytkownik& u = PodajUzytkownika();
    if (CzyZarzadzaCentrala() || !CzyPrawo(Uprawnienie::AdministracjaUzytkownikow) || u.CzyDaneZablokowane())
        return;
    if (CzyZalogowany()) {
        TxTools::MsgBox(
            Tekst("TFmQORFoSbNarzedstr",
                  "Konfiguracja ikonek paska narzędziowego dla aktualnie zalogowanego użytkownika\n") +
                Tekst("TFmQORFoSbNarzedstr_00001", "odbywa się jako inna akcja z menu:\n") +
                Tekst("TFmQORFoSbNarzedstr_00002", "Kontrola -> Konfiguracja -> Konfiguracja interfejsu "
                                                   "graficznego -> Ikonki paska narzędziowego"),
            Tekst("SbNarzedTxToolsMsgBoxstr", "Uwaga"), TxTools::mbIconInformation);
        return;
    }
    const TKonfigurujPasek& konfiguruj = OnKonfigurujPasekNarzedziowy();
    // The configuration window comes in as a hook that may be unset. An unset hook or a false
    // result ends the method before anything is written.
    if (!konfiguruj || !konfiguruj(u.UstawieniaPaska, u.CzyUzytkownikSklepu()))
        return;
    // For a user imposed by the head office the icon settings can be written at once, apart from
    // the rest of the record. For other users this method writes nothing itself.
    if (u.CzyNarzuconyPrzezCentrale() &&
        TxTools::MsgBox(Tekst("rzedifmrYesTxToolsMsgBox",
                              "Zapisać teraz do bazy ustawienia paska narzędziowego tego użytkownika?"),
                        Tekst("rzedifmrYesTxToolsMsgBox_00001", "Zapisać zmiany?"),
                        TxTools::mbYesNo | TxTools::mbIconQuestion) == TxTools::idYes)
        TDmQORUzytkownik::ZapiszUstawieniaPaskaUzytkownika(Wykazy, u.UstawieniaPaska, u.PodajId());
}

// Opens the linked contractor if there is one, and otherwise offers to create it. A user imposed
// by the head office gets only a message, because the entry must be created there, and without the
// right to save nothing happens.
void TFmQORFormularzUzytkownika::SbPowKontrahentClick()
{
    TDmQORUzytkownik& u = PodajUzytkownika();
    if (u.CzyNowy())
        return;
    const auto edytuj = [this](int id) {
        auto kontrahent = TDmQORWDBase::Utworz<TDmQORKontrahent>(nullptr, Wykazy);
        kontrahent->Wczytaj(id);
        kontrahent->Edytuj();
    };
    // Ids start at 1 here, so 0 or a negative value means no link.
    if (u.PodajPowiazanyKontrId() >= 1) {
        edytuj(u.PodajPowiazanyKontrId());
    } else if (u.CzyNarzuconyPrzezCentrale()) {
        TxTools::MsgBox(
            Tekst("TFmQORFoSbPowKonstr", "Użytkownik narzucony z centrali, utworzenie kontrahenta musi\n") +
                Tekst("TFmQORFoSbPowKonstr_00001", "być wykonane w centrali"),
            Tekst("SbPowKonTxToolsMsgBoxstr", "Użytkownik narzucany"), TxTools::mbIconWarning);
    } else if (CzyMoznaZapisac()) {
        if (TxTools::MsgBox(Tekst("TFmQORFoSbPowKonstr_00002",
                                  "Użytkownik nie ma jeszcze utworzonego kontrahenta typu pracownik.\n") +
                                Tekst("TFmQORFoSbPowKonstr_00003", "Utworzyć teraz taki wpis?"),
                            Tekst("nifmrYesTxToolsMsgBoxstr", "Brak przypisanego kontrahenta"),
                            TxTools::mbYesNo | TxTools::mbIconWarning) != TxTools::idYes)
            return;
        TMacSetOfIntegers uzytkownicy;
        uzytkownicy.Add(u.PodajId());
        int utworzonych = 0;
        int zaktualizowanych = 0;
        int id = 0;
        // The function works on a set of users, so this one goes in as a set with a single id. The
        // two counters are required by the call but not used afterwards; only id matters.
        TDmQORUzytkownik::UtworzKontrahentowPracownikow(Wykazy, uzytkownicy, true, utworzonych,
                                                        zaktualizowanych, id);
        // An id still at 0 means there is no contractor to link. Otherwise the link is stored in
        // the record before the contractor is opened.
        if (id > 0) {
            u.UstawPowiazanyKontrId(id);
            edytuj(id);
        }
    }
}

void TFmQORFormularzUzytkownika::SbKonfigEmailClick()
{
    TDmQORUzytkownik& u = PodajUzytkownika();
    if (u.CzyNowy())
        return;
    if (!CzyZalogowany() && !CzyPrawo(Uprawnienie::AdministracjaUzytkownikow))
        return;
    // The editor is a hook that may be unset, in which case the click has no effect.
    if (const TEdytujKonfiguracjeEMail& edytuj = EdytujKonfiguracjeEMailUzytkownika())
        edytuj(Wykazy, u.PodajId());
}
