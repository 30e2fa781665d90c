/*
 * Decides which buttons of the price-change window are shown and enabled, and carries out their
 * actions. ModyfikujPrzyciski sets the state of the bar, and ObsluzPrzycisk checks the conditions
 * again before acting, because a key can arrive when the bar's state no longer fits. Both depend
 * on the active page and the focused grid, so the same add, remove and card buttons serve cycles
 * in one place and goods in the other. A rule changed in one of the two methods usually has to be
 * changed in the other.
 */
#include "pricing/ui/FmQORFormularzHarmWpisu.h"

#include "config/DmQORWDWykazy.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/korvel/xTools.h"
#include "pricing/DmQORHarmWpis.h"
#include "pricing/EtykietyHZC.h"
#include "pricing/QORKolejnoscTowarow.h"
#include "pricing/TekstUsuwaniaTowarow.h"
#include "pricing/ui/FmQORHarmWpisCykl.h"

#include <QTabWidget>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace FmQORFormularzHarmWpisu_Przyciski_detail
{

QString T(const char* id, const QString& tekst)
{
    return TMLgTools::GetString(u"QorWyDok_FQorFmHW"_s, QString::fromLatin1(id), tekst);
}

// A button missing from the bar is skipped. A hidden button is also disabled, so its key does
// nothing, and leaving out tekst keeps the present caption.
void Ustaw(TMStatusButtonBar* bar, const char* nazwa, bool widoczny, bool wlaczony, const QString& tekst = {})
{
    TMStatusButton* p = bar->FindButton(QString::fromLatin1(nazwa));
    if (p == nullptr)
        return;
    p->SetVisible(widoczny);
    p->SetEnabled(widoczny && wlaczony);
    if (!tekst.isEmpty())
        p->SetText(tekst);
}

} // namespace FmQORFormularzHarmWpisu_Przyciski_detail

namespace fpr = FmQORFormularzHarmWpisu_Przyciski_detail;

// Both the page and the focus count: with the schedule page open but another control active, the
// cycle buttons do not apply.
bool TFmQORFormularzHarmWpisu::CzyNaCyklach()
{
    return CzyCykliczny() && PgCtrl->currentWidget() == TSHarmonogram && PodajAktywnaKontrolke() == GrHarm;
}

bool TFmQORFormularzHarmWpisu::CzyNaCenach()
{
    return PgCtrl->currentWidget() == TSTowary && PodajAktywnaKontrolke() == GrCeny;
}

bool TFmQORFormularzHarmWpisu::CzyJestObiektEtykiet()
{
    TEtykietyHZC* etykiety = PodajEtykietyHZC();
    return etykiety != nullptr && etykiety->CzyJestObiektEtykiet(Wykazy);
}

// Type 5 has cycles with a start and an end, shown as "start - end"; for other types a cycle is a
// single moment and the end is left out.
QString TFmQORFormularzHarmWpisu::TekstCyklu(int od, int do_)
{
    const QString poczatek = TDmQORHarmWpis::PodajTekstMinutyTygodnia(od, false);
    return PodajWpisSprzedazy().PodajTyp() == 5
               ? poczatek + u" - "_s + TDmQORHarmWpis::PodajTekstMinutyTygodnia(do_, false)
               : poczatek;
}

void TFmQORFormularzHarmWpisu::ModyfikujPrzyciski(TMStatusButtonBar* bar)
{
    const bool dane = CzyMoznaZmieniacDane();
    const bool edycja = GrCeny->GetEditing();
    const int cykli = PodajWpisSprzedazy().PodajIloscCykli();
    const int wiersz = GrHarm->GetRow();
    // The grid's row may lie outside the cycles, for instance when there are none, so it is
    // checked before the row is used as an index.
    const bool cyklWiersz = wiersz >= 0 && wiersz < cykli;
    const bool towary = KolejnoscTowarow->PodajLiczbe() > 0;
    if (CzyNaCyklach()) {
        fpr::Ustaw(bar, "Dodaj", true, dane, fpr::T("PrzyciskDodajCykl", u"Dodaj cykl"_s));
        fpr::Ustaw(bar, "Usun", true, dane && cyklWiersz, fpr::T("PrzyciskUsunCykl", u"Usuń cykl"_s));
        fpr::Ustaw(bar, "Karta", true, cyklWiersz, fpr::T("PrzyciskPoprawCykl", u"Popraw cykl"_s));
    } else if (CzyNaCenach()) {
        const int w = GrCeny->GetRow();
        fpr::Ustaw(bar, "Dodaj", false, false);
        // Removal works on the marked goods, not on the row under the cursor, whereas the card
        // below needs a current row that holds goods.
        fpr::Ustaw(bar, "Usun", true, dane && !edycja && !ZaznaczoneTowary->GetIsEmpty(),
                   fpr::T("PrzyciskUsunZListy", u"Usuń z listy"_s));
        fpr::Ustaw(bar, "Karta", true, !edycja && w >= 0 && w < KolejnoscTowarow->PodajLiczbe(),
                   fpr::T("PrzyciskSzczegoly", u"Szczegóły"_s));
    } else {
        for (const char* nazwa : {"Dodaj", "Usun", "Karta"})
            fpr::Ustaw(bar, nazwa, false, false);
    }
    if (TMStatusButton* p = bar->FindButton(u"Wszystko"_s))
        p->SetEnabled(CzyNaCenach() && !edycja);
    if (TMStatusButton* p = bar->FindButton(u"Nic"_s))
        p->SetEnabled(CzyNaCenach() && !edycja);
    bool zakup = false, sprzedaz = false;
    PodajZakresCen(&zakup, &sprzedaz);
    const bool naCenach = CzyNaCenach();
    const bool zaznaczone = !ZaznaczoneTowary->GetIsEmpty();
    // The two price-setting buttons disappear when their kind of price is out of scope, and are
    // merely greyed while nothing is marked or a price is being typed.
    fpr::Ustaw(bar, "UstalCenyZak", naCenach && zakup && dane, !edycja && zaznaczone);
    fpr::Ustaw(bar, "UstalCenySp", naCenach && sprzedaz && dane, !edycja && zaznaczone);
    const bool etykiety = CzyJestObiektEtykiet();
    // The extra row for adding goods has no goods id, so labels cannot be printed from it.
    const bool wierszTowaru = KolejnoscTowarow->PodajTowId(GrCeny->GetRow()) >= 0;
    // F3 has no button shown: hidden, it acts through its key while enabled.
    if (TMStatusButton* p = bar->FindButton(u"Etykieta1"_s)) {
        p->SetVisible(false);
        // Ustaw is not used here because it would disable a button that is hidden.
        p->SetEnabled(etykiety && !edycja && wierszTowaru);
    }
    fpr::Ustaw(bar, "Etykieta2", etykiety, !edycja && wierszTowaru);
    fpr::Ustaw(bar, "Etykiety", etykiety, !edycja && zaznaczone);
    // One button serves both directions: with goods on the list it exports, and with an empty list
    // it imports. Export works without the right to change data, import needs it. The XLS button
    // below follows the same rule.
    fpr::Ustaw(bar, "EDI", true, !edycja && (towary || dane),
               towary ? fpr::T("PrzyciskEksportEDI", u"Eksport EDI"_s)
                      : fpr::T("PrzyciskImportEDI", u"Import EDI"_s));
    fpr::Ustaw(bar, "XLS", true, !edycja && (towary || dane),
               towary ? fpr::T("PrzyciskEksportXLS", u"Eksport XLS"_s)
                      : fpr::T("PrzyciskImportXLS", u"Import XLS"_s));
    fpr::Ustaw(bar, "WiecejEDI", towary, dane && !edycja);
    fpr::Ustaw(bar, "ImportInw", true, dane);
    SbKopiuj->setEnabled(true);
    SbWklej->setEnabled(dane);
    // The base form runs last, so it works on the states set above.
    TFmQORFormularzElementu::ModyfikujPrzyciski(bar);
}

// Asks for the times of a cycle and stores it; a negative wiersz means a new one. Returns true
// only if the cycle was accepted by the sale entry. Giving up a time question, an empty period or
// a clash with another cycle ends with false and leaves the list as it was.
bool TFmQORFormularzHarmWpisu::DodajLubPoprawCykl(int wiersz)
{
    TDmQORHarmWpis& sp = PodajWpisSprzedazy();
    const bool nowy = wiersz < 0;
    int od = nowy ? 0 : sp.PodajPoczatekCyklu(wiersz);
    int do_ = nowy ? 0 : sp.PodajKoniecCyklu(wiersz);
    const bool promocja = sp.PodajTyp() == 5;
    // The first argument selects the question: 0 for the start of a promotion, 1 for its end, 2
    // for the single moment of a change.
    if (!PodajCzasCyklu(promocja ? 0 : 2, od))
        return false;
    // A single change gets an end equal to its start. For a new promotion the chosen start is just
    // the first proposal for the end, while an edited promotion proposes its old end.
    if (!promocja)
        do_ = od;
    else if (nowy)
        do_ = od;
    if (promocja && !PodajCzasCyklu(1, do_))
        return false;
    const QString tekst = TekstCyklu(od, do_) + u"\r\n"_s;
    // Equal times are refused only for promotions: start 600 and end 600 would be an empty period,
    // while for a single change the same pair is the normal form.
    if (promocja && od == do_) {
        TxTools::MsgBox(
            tekst + (nowy ? fpr::T("CyklTenSamCzasNowy",
                                   u"Ustawiono ten sam czas początku i końca nowej promocji."_s)
                          : fpr::T("CyklTenSamCzas", u"Ustawiono ten sam czas początku i końca promocji."_s)),
            fpr::T("CyklZakresTytul", u"Nieprawidłowy zakres"_s), TxTools::mbOK | TxTools::mbIconWarning);
        return false;
    }
    // For a new cycle the index starts at -1 and DodajCykl reports the place it was given; the
    // range check further down keeps the grid from being set to a row that does not exist.
    int indeks = wiersz;
    const bool dodany = nowy ? sp.DodajCykl(od, do_, &indeks) : sp.ZmienCykl(indeks, od, do_);
    if (!dodany) {
        // Each message has its own id: a translation of the clash of a new cycle must not reword the
        // clash of a changed one.
        const QString konflikt =
            promocja ? (nowy ? fpr::T("CyklKonfliktNowegoOkresu",
                                      u"Jest konflikt nowego okresu promocji z innymi cyklami na liście."_s)
                             : fpr::T("CyklKonfliktOkresu",
                                      u"Jest konflikt okresu promocji z innymi cyklami na liście."_s))
                     : (nowy ? fpr::T("CyklKonfliktNowegoCzasu",
                                      u"Jest konflikt nowego czasu zmiany z innymi cyklami na liście."_s)
                             : fpr::T("CyklKonfliktCzasu",
                                      u"Jest konflikt czasu zmiany z innymi cyklami na liście."_s));
        TxTools::MsgBox(tekst + konflikt,
                        promocja ? fpr::T("CyklZakresTytul", u"Nieprawidłowy zakres"_s)
                                 : fpr::T("CyklCzasTytul", u"Nieprawidłowy czas"_s),
                        TxTools::mbOK | TxTools::mbIconWarning);
        return false;
    }
    DostosujKontrolke(GrHarm);
    if (indeks >= 0 && indeks < sp.PodajIloscCykli())
        GrHarm->SetRow(indeks);
    UstawStanKontrolek();
    return true;
}

// Runs the action of a button or its key. True means the press has been dealt with, even if the
// user then cancelled a question; false means the action does not apply now. Names not matched
// here go to the base form at the end.
bool TFmQORFormularzHarmWpisu::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone,
                                              bool akcjaDozwolona)
{
    TDmQORHarmWpis& sp = PodajWpisSprzedazy();
    const bool dane = CzyMoznaZmieniacDane();
    const int wierszCyklu = GrHarm->GetRow();
    const bool cyklWiersz = wierszCyklu >= 0 && wierszCyklu < sp.PodajIloscCykli();
    const bool towary = KolejnoscTowarow->PodajLiczbe() > 0;
    const bool edycja = GrCeny->GetEditing();
    if (przycisk->HasName(u"Dodaj"_s)) {
        // Adding needs only the schedule page, not focus in its grid, so the grid is brought
        // forward first. The result of the dialog is ignored, because the press counts as handled
        // either way.
        if (!akcjaDozwolona || !CzyCykliczny() || PgCtrl->currentWidget() != TSHarmonogram || !dane)
            return false;
        PokazKontrolke(GrHarm);
        DodajLubPoprawCykl(-1);
        return true;
    }
    if (przycisk->HasName(u"Karta"_s) && akcjaDozwolona && CzyNaCyklach()) {
        if (!dane || !cyklWiersz)
            return false;
        DodajLubPoprawCykl(wierszCyklu);
        return true;
    }
    const int towId = KolejnoscTowarow->PodajTowId(GrCeny->GetRow());
    // When the focus is in neither grid, both card branches are passed over and the base form
    // decides.
    if (przycisk->HasName(u"Karta"_s) && akcjaDozwolona && CzyNaCenach()) {
        if (edycja || towId < 0)
            return false;
        PokazKarteTowaru(towId);
        return true;
    }
    if (przycisk->HasName(u"UstalCenyZak"_s) || przycisk->HasName(u"UstalCenySp"_s)) {
        const bool zakupu = przycisk->HasName(u"UstalCenyZak"_s);
        bool zakup = false, sprzedaz = false;
        PodajZakresCen(&zakup, &sprzedaz);
        // Each button is checked against its own price scope, so purchase prices cannot be set for
        // a group when only sale prices are in scope.
        if (!akcjaDozwolona || !CzyNaCenach() || !dane || !(zakupu ? zakup : sprzedaz) || edycja ||
            ZaznaczoneTowary->GetIsEmpty())
            return false;
        UstalCenyGrupowo(zakupu);
        return true;
    }
    if (przycisk->HasName(u"Etykieta1"_s) || przycisk->HasName(u"Etykieta2"_s)) {
        // Being on the list is not enough for a label: the goods must also be in the sale or the
        // purchase entry.
        if (!akcjaDozwolona || !CzyJestObiektEtykiet() || !CzyNaCenach() || edycja || towId < 0 ||
            !(sp.CzyJestTowar(towId) || PodajWpisZakupu().CzyJestTowar(towId)))
            return false;
        DrukujEtykiete(towId, przycisk->HasName(u"Etykieta1"_s) ? 1 : 2);
        return true;
    }
    if (przycisk->HasName(u"Etykiety"_s)) {
        if (!akcjaDozwolona || !CzyJestObiektEtykiet() || !CzyNaCenach() || edycja ||
            ZaznaczoneTowary->GetIsEmpty())
            return false;
        DrukujEtykiety();
        return true;
    }
    if (przycisk->HasName(u"Kolumny"_s)) {
        if (!akcjaDozwolona || PgCtrl->currentWidget() != TSTowary)
            return false;
        Kolumny();
        return true;
    }
    if (przycisk->HasName(u"ImportInw"_s)) {
        if (!akcjaDozwolona || edycja || !CzyImportZInwentaryzatora() || !dane)
            return false;
        ImportujZInwentaryzatora();
        return true;
    }
    // Switching pages asks only for the general permission, not for the one concerning the action,
    // and a page whose tab is hidden cannot be reached by its key.
    if (przycisk->HasName(u"TabTowary"_s) || przycisk->HasName(u"TabHarmonogram"_s)) {
        QWidget* strona = przycisk->HasName(u"TabTowary"_s) ? TSTowary : TSHarmonogram;
        if (!ogolnieDozwolone || !PgCtrl->isTabVisible(PgCtrl->indexOf(strona)))
            return false;
        PgCtrl->setCurrentWidget(strona);
        PgCtrlChange();
        return true;
    }
    if (przycisk->HasName(u"Usun"_s)) {
        if (!akcjaDozwolona)
            return false;
        if (CzyNaCyklach()) {
            if (!dane || !cyklWiersz)
                return false;
            // The second button, No, is the default, so pressing Enter by reflex does not delete
            // the cycle. The question names the cycle, so its text is built while the cycle still
            // exists.
            if (TxTools::MsgBox(
                    TekstCyklu(sp.PodajPoczatekCyklu(wierszCyklu), sp.PodajKoniecCyklu(wierszCyklu)) +
                        u"\r\n"_s + fpr::T("CyklUsunPytanie", u"Czy na pewno usunąć ten cykl?"_s),
                    fpr::T("CyklUsunTytul", u"Usuwanie cyklu"_s),
                    TxTools::mbYesNo | TxTools::mbIconQuestion | TxTools::mbDefButton2) == TxTools::idYes) {
                sp.UsunCykl(wierszCyklu);
                DostosujKontrolke(GrHarm);
                UstawStanKontrolek();
            }
            return true;
        }
        if (!CzyNaCenach() || !dane || edycja || ZaznaczoneTowary->GetIsEmpty())
            return false;
        if (TxTools::MsgBox(TekstUsuwaniaTowarow(ZaznaczoneTowary->GetCount()),
                            fpr::T("UsunTowaryTytul", u"Usuwanie towarów z listy zmian cen"_s),
                            TxTools::mbYesNo | TxTools::mbIconQuestion | TxTools::mbDefButton2) ==
            TxTools::idYes) {
            // The goods leave the row order and both entries together, otherwise the grid would
            // show goods without prices or the entries would keep goods that have no row. The
            // marked set is cleared after the three calls that read it, and the row count is taken
            // last from the shortened list.
            KolejnoscTowarow->UsunTowary(*ZaznaczoneTowary);
            PodajWpisZakupu().UsunTowary(*ZaznaczoneTowary);
            sp.UsunTowary(*ZaznaczoneTowary);
            ZaznaczoneTowary->Clear();
            UstawLiczbeWierszy();
            UstawStanKontrolek();
            DostosujFormularz();
        }
        return true;
    }
    if (przycisk->HasName(u"Wszystko"_s) || przycisk->HasName(u"Nic"_s)) {
        if (!akcjaDozwolona || !CzyNaCenach() || edycja)
            return false;
        // Marking all starts from an empty set and fills it from the list; marking none stops
        // after the clearing.
        ZaznaczoneTowary->Clear();
        if (przycisk->HasName(u"Wszystko"_s))
            KolejnoscTowarow->PodajTowary(*ZaznaczoneTowary);
        GrCeny->Repaint();
        UstawStanKontrolek();
        DostosujFormularz();
        return true;
    }
    if (przycisk->HasName(u"EDI"_s)) {
        if (!akcjaDozwolona || edycja)
            return false;
        if (towary) {
            // The periods shown are stored in the entries before the export. The main row goes
            // first, since it may pass its period on to the sale entry, and the sale row is then
            // read from the updated entry.
            UtrwalOkresy(true, false);
            UtrwalOkresy(false, false);
            UtrwalOkresy(true, true);
            UtrwalOkresy(false, true);
            EksportujDoEDI();
            return true;
        }
        if (!dane)
            return false;
        // The flag tells an import into an empty list (false) from one that adds to goods already
        // there (true, used by "WiecejEDI").
        ImportujZEDI(false);
        return true;
    }
    if (przycisk->HasName(u"XLS"_s)) {
        if (!akcjaDozwolona || edycja)
            return false;
        if (!towary) {
            if (!dane)
                return false;
            ImportXls();
            return true;
        }
        // The same order as for EDI: both ends of the main row, then both ends of the sale row.
        UtrwalOkresy(true, false);
        UtrwalOkresy(false, false);
        UtrwalOkresy(true, true);
        UtrwalOkresy(false, true);
        EksportXls();
        return true;
    }
    if (przycisk->HasName(u"Drukuj"_s)) {
        if (!akcjaDozwolona)
            return false;
        Drukuj();
        return true;
    }
    if (przycisk->HasName(u"WiecejEDI"_s)) {
        if (!akcjaDozwolona || edycja || !towary || !dane)
            return false;
        ImportujZEDI(true);
        return true;
    }
    if (przycisk->HasName(u"Anuluj"_s)) {
        if (!akcjaDozwolona)
            return false;
        // The question appears only when there is something that could be saved. Answering No
        // returns true without setting a modal result, so the window stays open and the key is not
        // passed on.
        if (CzyMoznaZapisac() &&
            TxTools::MsgBox(fpr::T("WyjscieBezZapisu", u"Czy na pewno wyjść bez zapisu?"_s), windowTitle(),
                            TxTools::mbYesNo | TxTools::mbIconQuestion | TxTools::mbDefButton2) !=
                TxTools::idYes)
            return true;
        // An entry saved by "Tylko zapis" counts as saved to the caller.
        UstawWynikModalny(Zapisano ? 1 : 2);
        return true;
    }
    // The hidden buttons of Ctrl+Alt+C, Ctrl+Alt+V and Ctrl+G stand for the header's buttons; a key whose
    // button could not act now is left unhandled.
    if (przycisk->HasName(u"Kopiuj"_s)) {
        if (!akcjaDozwolona)
            return false;
        SbKopiujClick();
        return true;
    }
    if (przycisk->HasName(u"Wklej"_s)) {
        if (!akcjaDozwolona || !dane)
            return false;
        SbWklejClick();
        return true;
    }
    if (przycisk->HasName(u"GrupaSklepow"_s)) {
        // The shop group is available only when CentralaNaModemach is set in Wykazy and the data
        // may be changed.
        if (!akcjaDozwolona || !Wykazy->CentralaNaModemach || !dane)
            return false;
        SbGrupaSklepowClick();
        return true;
    }
    // Ctrl+S opens the shops also in the middle of an edit, and the base form still gets the key.
    if (przycisk->HasName(u"Sklepy"_s))
        SbSklepyClick();
    return TFmQORFormularzElementu::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}
