/*
 * Decides what the window's buttons, keys and mouse clicks do in its three modes: browsing,
 * choosing one row and choosing many. ModyfikujPrzyciski shows and enables the buttons, and
 * ObsluzPrzycisk checks the conditions again before it acts. Enter and a double click lead to
 * WykonajDomyslnaAkcje, which presses the same OK or Szczegoly button, so the rules stay in one
 * place. Changed marks end in OdswiezZaznaczenie and changed data in PrzeladujWykaz. Marking rows
 * and confirming many of them wait for FIndeksKompletny.
 */
#include "framework/ui/FmQORKonfiguracjaKolumn.h"
#include "lists/QORWykLadWTle_Abstrakcyjny.h"
#include "lists/QORWykLadWTle_AkcjaWykazu.h"
#include "lists/QORWykLadWTle_DzialanieOkna.h"
#include "lists/QORWykLadWTle_Filtr.h"
#include "lists/QORWykLadWTle_Ustawienia.h"
#include "lists/ui/FmQORWykLadWTleOkno.h"
#include "lists/ui/FmQORWykLadWTle_SzukajId.h"
#include "platform/korvel/MacSetOfCoords.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/ui/MAdvFilterPanel.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/korvel/xTools.h"

#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <set>

namespace FmQORWykLadWTleOkno_Polecenia_detail
{
using TDzialanie = TQORWykLadWTle_DzialanieOkna;

bool JestPrzycisk(const TMStatusButton* p, const char* nazwa)
{
    return p->HasName(QString::fromLatin1(nazwa));
}

// Takes the first key combination with its modifiers as one number; 0 means no key, and the
// callers test for it.
int KodKlawisza(const QKeySequence& k)
{
    return k.isEmpty() ? 0 : k[0].toCombined();
}
} // namespace FmQORWykLadWTleOkno_Polecenia_detail
using namespace FmQORWykLadWTleOkno_Polecenia_detail;

// The cast is there because PodajAktywnaKontrolke cannot be called on a const window.
bool TFmQORWykLadWTleOkno::CzyTabelaAktywna(QWidget* kontrolka) const
{
    return (kontrolka != nullptr
                ? kontrolka
                : const_cast<TFmQORWykLadWTleOkno*>(this)->PodajAktywnaKontrolke()) == GrTabela;
}

// The row must lie within both the grid and the list, whose counts can differ while the timer is
// still bringing the grid up to date. On failure wiersz is -1.
bool TFmQORWykLadWTleOkno::PodajBiezacyWiersz(int& wiersz) const
{
    wiersz = -1;
    if (!CzyTabelaAktywna())
        return false;
    const int w = GrTabela->GetRow();
    if (GrTabela->GetRowCount() <= 0 || w < 0 || w >= GrTabela->GetRowCount() ||
        w >= FLista.PodajLiczbeWierszy())
        return false;
    wiersz = w;
    return true;
}

// Stricter than PodajBiezacyWiersz: the current row must also be the sole selected one. With rows
// 3 and 4 selected and 4 current, the answer is false and wiersz is -1.
bool TFmQORWykLadWTleOkno::PodajWybranyWiersz(int& wiersz) const
{
    if (!PodajBiezacyWiersz(wiersz))
        return false;
    const QModelIndexList wybrane = GrTabela->selectionModel()->selectedRows();
    if (wybrane.size() == 1 && wybrane.first().row() == wiersz)
        return true;
    wiersz = -1;
    return false;
}

int TFmQORWykLadWTleOkno::PodajWybraneWiersze(TMacSetOfIntegers& wiersze) const
{
    wiersze.Clear();
    if (!CzyTabelaAktywna())
        return 0;
    // Selected rows that the list no longer has are left out, so the count can be lower than the
    // grid's selection.
    for (const QModelIndex& i : GrTabela->selectionModel()->selectedRows())
        if (i.row() < FLista.PodajLiczbeWierszy())
            wiersze.Add(i.row());
    return wiersze.GetCount();
}

bool TFmQORWykLadWTleOkno::CzyEdycjaFiltra(QWidget* kontrolka) const
{
    const QWidget* k =
        kontrolka != nullptr ? kontrolka : const_cast<TFmQORWykLadWTleOkno*>(this)->PodajAktywnaKontrolke();
    // By class name, so that editors derived from it count too.
    return k != nullptr && k->inherits("TMFilterEdit");
}

// The time is noted before the early return, as GrTabelaKeyPress uses it to ignore the character
// that a marking key also types. The buttons are updated too, since the number of marks decides
// whether OK is enabled.
void TFmQORWykLadWTleOkno::OdswiezZaznaczenie(int wiersz)
{
    FOstatniaZmianaZaznaczenia = QDateTime::currentDateTime();
    if (AkceptacjaWszystkich)
        return;
    if (wiersz < 0)
        GrTabela->Repaint();
    else
        GrTabela->InvalidateRows(wiersz, wiersz);
    UstawStanKontrolek();
}

// Sets the bar from the mode, the selected row, the marks and what the list offers. ObsluzPrzycisk
// repeats these conditions, so a change to one of them has to be made in both.
void TFmQORWykLadWTleOkno::ModyfikujPrzyciski(TMStatusButtonBar* bar)
{
    const TDzialanie& d = FLista.PodajDzialanieOkna();
    const bool jeden = d.Tryb == TDzialanie::WyborJednego;
    const bool wielu = d.Tryb == TDzialanie::WyborWielu;
    int wiersz = -1;
    const bool jestWiersz = PodajWybranyWiersz(wiersz);
    const int zaznaczonych = FLista.PodajLiczbeZaznaczonych();
    // A name missing from the bar is skipped, and without a text the button keeps the one it has.
    auto ustaw = [bar](const char* nazwa, bool widoczny, bool aktywny, const QString* tekst = nullptr) {
        if (TMStatusButton* p = bar->FindButton(QString::fromLatin1(nazwa))) {
            p->SetVisible(widoczny);
            p->SetEnabled(aktywny);
            if (tekst)
                p->SetText(*tekst);
        }
    };
    QString opis;
    bool aktywny = false;

    ustaw("Anuluj", true, true, d.Tryb == TDzialanie::Przegladanie ? &d.OpisPowrotu : &d.OpisAnuluj);
    const bool okWidoczny = jeden || (wielu && d.PokazOK);
    // Choosing one needs a selected row and does not wait for the index. Choosing many needs the
    // complete index and a number of marks that CzyMoznaZatwierdzic accepts. In browsing OK is
    // hidden and disabled.
    const bool okAktywny = jeden   ? jestWiersz
                           : wielu ? okWidoczny && FIndeksKompletny && d.CzyMoznaZatwierdzic(zaznaczonych)
                                   : false;
    ustaw("OK", okWidoczny, okAktywny, &d.OpisOK);
    const bool bezWyboru = jeden && d.MozeBycPusty;
    ustaw("BezWyboru", bezWyboru, bezWyboru && FIndeksKompletny, &d.OpisBezWyboru);
    ustaw("Drukuj", CzyDrukowanieDozwolone(0),
          FIndeksKompletny && !FLista.CzyWczytuje() && !FLista.CzyCzekaNaPodsumowania() &&
              CzyDrukowanieDozwolone(1));

    // The marking commands work on the grid's rows, so they are off while another control is
    // active.
    const bool znakowanie = CzyTabelaAktywna() && FIndeksKompletny && d.MozeZaznaczac;
    // When many are chosen, Ins and Del take on marking and unmarking, and cloning is hidden.
    // Where one mark at most is allowed both are hidden too, though still enabled by znakowanie.
    if (wielu) {
        const QString zaznacz = QStringLiteral("Zaznacz wszystko");
        const QString odznacz = QStringLiteral("Odznacz wszystko");
        ustaw("Ins", d.MozeWiecejNizJeden, znakowanie, &zaznacz);
        ustaw("Klonuj", false, false);
        ustaw("Del", d.MozeWiecejNizJeden, znakowanie, &odznacz);
    } else {
        // The PodajOpis calls share opis and aktywny, so each result must be handed to ustaw
        // before the next call replaces it.
        bool widoczny = FLista.PodajOpisDodaj(opis, false, aktywny);
        ustaw("Ins", widoczny, widoczny && aktywny, &opis);
        widoczny = FLista.PodajOpisKlonuj(opis, false, aktywny);
        ustaw("Klonuj", widoczny, widoczny && aktywny && jestWiersz, &opis);
        // On a deleted row Del becomes the restore command if the list offers one. Otherwise the
        // deleting branch applies, where CzyWierszAktywny decides whether the button is enabled.
        if (jestWiersz && FLista.CzyWierszUsuniety(wiersz) &&
            FLista.PodajOpisPrzywroc(opis, false, aktywny)) {
            ustaw("Del", true, aktywny, &opis);
        } else {
            widoczny = FLista.PodajOpisUsun(opis, false, aktywny);
            ustaw("Del", widoczny, widoczny && aktywny && jestWiersz && FLista.CzyWierszAktywny(wiersz),
                  &opis);
        }
    }
    const bool szczegoly = FLista.PodajOpisSzczegolow(opis, false, aktywny);
    const bool szczegolyAktywne = szczegoly && aktywny && jestWiersz;
    // Without details to offer, opis may still hold the text of the Del button, which must not be
    // carried over.
    if (!szczegoly)
        opis.clear();
    ustaw("Szczegoly", szczegoly, szczegolyAktywne, &opis);
    ustaw("Odswiez", true, true);
    const bool uprawnienia = FLista.CzyMaUprawnienia();
    ustaw("Kolumny", uprawnienia, uprawnienia);
    if (TMStatusButton* p = bar->FindButton(QStringLiteral("ZnajdzId")))
        p->SetEnabled(GrTabela->GetRowCount() > 0);
    // Hidden yet enabled, like the buttons that carry the filters' shortcuts.
    ustaw("PokazFiltry", false, true);

    // The key text tells when Enter does the same as the button.
    const bool enterAkceptuje =
        (jeden && okAktywny) ||
        (wielu && okAktywny && jestWiersz && zaznaczonych == 1 && FLista.CzyWierszZaznaczony(wiersz));
    // When many are chosen, Enter confirms just when the selected row is the one marked row; in
    // other cases WykonajDomyslnaAkcje moves the mark there instead, so Enter must not be shown
    // beside OK.
    if (TMStatusButton* p = bar->FindButton(QStringLiteral("OK")))
        p->SetShortCutText(enterAkceptuje ? p->GetShortCut().toString(QKeySequence::NativeText) +
                                                QStringLiteral(", Enter")
                                          : QString());
    if (TMStatusButton* p = bar->FindButton(QStringLiteral("Szczegoly")))
        p->SetShortCutText(szczegolyAktywne && d.Tryb == TDzialanie::Przegladanie
                               ? p->GetShortCut().toString(QKeySequence::NativeText) +
                                     QStringLiteral(", Enter")
                               : QString());

    // Runs after the standard buttons are set, because their shortcuts have first claim to a key.
    UstawPrzyciskiDodatkowe(bar);
    TFmQORWDDlgBase::ModyfikujPrzyciski(bar);
}

// Matches two groups of buttons to the present filters and actions: hidden ones that carry filter
// shortcuts and visible ones for the list's own actions. A key goes to the first that asks, in the
// order standard buttons, filters, actions.
void TFmQORWykLadWTleOkno::UstawPrzyciskiDodatkowe(TMStatusButtonBar* bar)
{
    // Buttons added here earlier are not counted as owners of a key. Otherwise their own shortcut
    // from the last run would look taken and be lost on this one.
    auto czyDodatkowy = [this](const TMStatusButton* p) {
        for (const TMStatusButton* f : FPrzyciskiFiltrow)
            if (f == p)
                return true;
        for (const TMStatusButton* a : FPrzyciskiAkcji)
            if (a == p)
                return true;
        return false;
    };
    std::set<int> uzyte;
    for (int i = 0; i < bar->GetCount(); ++i)
        if (TMStatusButton* p = bar->GetButton(i); !czyDodatkowy(p) && KodKlawisza(p->GetShortCut()) != 0)
            uzyte.insert(KodKlawisza(p->GetShortCut()));

    const int filtrow = LiczbaPrzyciskowFiltrow();
    // Removing from the end keeps index i of the vector equal to the filter button's index, which
    // KliknijPrzyciskFiltra relies on.
    while (int(FPrzyciskiFiltrow.size()) > filtrow) {
        bar->DeleteButton(FPrzyciskiFiltrow.back());
        FPrzyciskiFiltrow.pop_back();
    }
    FPrzyciskiFiltrow.resize(filtrow, nullptr);
    for (int i = 0; i < filtrow; ++i) {
        const QKeySequence klawisz =
            QKeySequence::fromString(SkrotPrzyciskuFiltra(i), QKeySequence::PortableText);
        // A shortcut made of several combinations in a row is treated as none.
        const int kod = klawisz.count() == 1 ? KodKlawisza(klawisz) : 0;
        if (kod != 0 && !uzyte.count(kod)) {
            // A reference to the slot, so a newly added button is stored in the vector as well.
            TMStatusButton*& p = FPrzyciskiFiltrow[i];
            if (!p)
                p = bar->AddButton(QStringLiteral("Filtr_%1").arg(i), QString(), QKeySequence(), false);
            p->SetVisible(false);
            p->SetEnabled(true);
            p->SetShortCut(klawisz);
            uzyte.insert(kod);
        } else if (FPrzyciskiFiltrow[i]) {
            // The filter has no usable key now, so the button goes, but its empty slot stays to
            // keep the later indexes in place.
            bar->DeleteButton(FPrzyciskiFiltrow[i]);
            FPrzyciskiFiltrow[i] = nullptr;
        }
    }

    const TDzialanie& d = FLista.PodajDzialanieOkna();
    // New action buttons go after the last of these three: found at 0, 1 and 2 they give 2, and
    // the first action lands at 3. If none is found, -1 becomes 0, the start of the bar.
    int wstaw = -1;
    for (const char* n : {"OK", "Anuluj", "BezWyboru"})
        if (TMStatusButton* p = bar->FindButton(QString::fromLatin1(n)))
            wstaw = std::max(wstaw, bar->IndexOf(p));
    ++wstaw;
    for (int i = 0; i < d.PodajLiczbeAkcji(); ++i) {
        const TQORWykLadWTle_AkcjaWykazu* a = d.PodajAkcje(i);
        if (i >= int(FPrzyciskiAkcji.size())) {
            TMStatusButton* p = bar->AddButton(QStringLiteral("DodAkcja_%1").arg(i), a->Opis, QKeySequence());
            bar->MoveButton(p, wstaw++);
            FPrzyciskiAkcji.push_back(p);
        }
        TMStatusButton* p = FPrzyciskiAkcji[i];
        p->SetText(a->Opis);
        const QKeySequence klawisz = QKeySequence::fromString(TQORWykLadWTle_Filtr::SkrotNaTekst(a->Skrot),
                                                              QKeySequence::PortableText);
        const int kod = KodKlawisza(klawisz);
        // An action whose key is missing or already taken loses its shortcut but can still be
        // clicked.
        if (kod != 0 && !uzyte.count(kod)) {
            p->SetShortCut(klawisz);
            uzyte.insert(kod);
        } else {
            p->SetShortCut(QKeySequence());
        }
        p->SetVisible(true);
        p->SetEnabled(true);
    }
    while (int(FPrzyciskiAkcji.size()) > d.PodajLiczbeAkcji()) {
        bar->DeleteButton(FPrzyciskiAkcji.back());
        FPrzyciskiAkcji.pop_back();
    }
}

// On the last row the cursor stays where it is.
void TFmQORWykLadWTleOkno::WierszNizej()
{
    if (GrTabela->GetRow() + 1 < GrTabela->GetRowCount())
        GrTabela->SetRow(GrTabela->GetRow() + 1);
}

void TFmQORWykLadWTleOkno::PrzeladujPoDodaniu(bool dodano, int drugiKlucz, int id)
{
    if (dodano)
        PrzeladujWykaz(true, drugiKlucz, id);
}

// Acts on a button by its name, or by its pointer for the filter and action buttons. True means
// the press was dealt with, even if it had no effect; names not known here go to the base class.
bool TFmQORWykLadWTleOkno::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone,
                                          bool akcjaDozwolona)
{
    const TDzialanie& d = FLista.PodajDzialanieOkna();
    const bool jeden = d.Tryb == TDzialanie::WyborJednego;
    const bool wielu = d.Tryb == TDzialanie::WyborWielu;
    // Commands that would leave the window or act on a row are held back while a filter's text is
    // being edited.
    const bool polecenie = akcjaDozwolona && !CzyEdycjaFiltra();
    int wiersz = -1;
    QString opis;
    bool aktywny = false;

    if (JestPrzycisk(przycisk, "Anuluj")) {
        if (!polecenie)
            return false;
        UstawWynikModalny(TOknoWykLadWTle::Anulowano);
        return true;
    }
    if (JestPrzycisk(przycisk, "OK") && (jeden || (wielu && d.PokazOK))) {
        // Unlike Anuluj, a held back OK counts as dealt with and goes no further.
        if (!polecenie)
            return true;
        AkceptujWszystkieKontrolki();
        // The list has the last word in both modes: if WybierzWiersz or SprawdzZaznaczenie
        // refuses, no result is set and the window stays open. The marks are checked for their
        // number first.
        if (jeden) {
            if (PodajWybranyWiersz(wiersz) && FLista.WybierzWiersz(wiersz, this))
                UstawWynikModalny(TOknoWykLadWTle::Zatwierdzono);
        } else if (FIndeksKompletny && d.CzyMoznaZatwierdzic(FLista.PodajLiczbeZaznaczonych()) &&
                   FLista.SprawdzZaznaczenie(this)) {
            UstawWynikModalny(TOknoWykLadWTle::Zatwierdzono);
        }
        return true;
    }
    if (JestPrzycisk(przycisk, "BezWyboru")) {
        if (!(polecenie && jeden && d.MozeBycPusty && FIndeksKompletny))
            return false;
        AkceptujWszystkieKontrolki();
        UstawWynikModalny(TOknoWykLadWTle::BezWyboru);
        return true;
    }
    if (JestPrzycisk(przycisk, "Drukuj")) {
        // Printing waits for the complete index, the end of loading and the summaries, as in
        // ModyfikujPrzyciski.
        if (!(polecenie && FIndeksKompletny && !FLista.CzyWczytuje() && !FLista.CzyCzekaNaPodsumowania() &&
              CzyDrukowanieDozwolone(1)))
            return false;
        PokazMenuDrukowania(przycisk);
        return true;
    }
    if (JestPrzycisk(przycisk, "Ins")) {
        if (wielu) {
            if (!(CzyTabelaAktywna() && FIndeksKompletny && d.MozeZaznaczac))
                return false;
            if (d.MozeWiecejNizJeden) {
                FLista.ZaznaczWszystkie();
            } else if (PodajBiezacyWiersz(wiersz)) {
                // Old marks are cleared first, so that a list allowing one mark ends up with
                // exactly the current row. The cursor then moves down as with the keypad's plus.
                FLista.PrzywrocZaznaczenie();
                FLista.ZaznaczJeden(wiersz);
                WierszNizej();
            }
            OdswiezZaznaczenie(-1);
            return true;
        }
        if (!(FLista.PodajOpisDodaj(opis, false, aktywny) && aktywny))
            return false;
        int k = -1, id = -1;
        PrzeladujPoDodaniu(FLista.Dodaj(k, id), k, id);
        return true;
    }
    if (JestPrzycisk(przycisk, "Klonuj")) {
        if (wielu || !(FLista.PodajOpisKlonuj(opis, false, aktywny) && aktywny) ||
            !PodajWybranyWiersz(wiersz))
            return false;
        int k = -1, id = -1;
        PrzeladujPoDodaniu(FLista.KlonujWiersz(wiersz, k, id), k, id);
        return true;
    }
    if (JestPrzycisk(przycisk, "Del")) {
        if (wielu) {
            if (!(CzyTabelaAktywna() && FIndeksKompletny && d.MozeZaznaczac))
                return false;
            // Clears the whole marking in both cases; the cursor moves down just where one mark at
            // most is allowed.
            FLista.PrzywrocZaznaczenie();
            if (!d.MozeWiecejNizJeden)
                WierszNizej();
            OdswiezZaznaczenie(-1);
            return true;
        }
        if (!PodajWybranyWiersz(wiersz))
            return false;
        // For a deleted row that has a restore command the press ends here, even if the command is
        // disabled or the restoring fails, so it cannot fall through to deleting.
        if (FLista.CzyWierszUsuniety(wiersz) && FLista.PodajOpisPrzywroc(opis, false, aktywny)) {
            if (aktywny && FLista.PrzywrocWiersz(wiersz))
                PrzeladujWykaz(true);
            return true;
        }
        if (FLista.CzyWierszAktywny(wiersz) && FLista.PodajOpisUsun(opis, false, aktywny) && aktywny) {
            if (FLista.UsunWiersz(wiersz))
                PrzeladujWykaz(true);
            return true;
        }
        return false;
    }
    if (JestPrzycisk(przycisk, "Szczegoly")) {
        if (!polecenie)
            return false;
        AkceptujWszystkieKontrolki();
        // The conditions run from left to right: the details open after the command and the row
        // are checked, and the list is reloaded if they report true.
        if (FLista.PodajOpisSzczegolow(opis, false, aktywny) && aktywny && PodajWybranyWiersz(wiersz) &&
            FLista.PokazSzczegolyWiersza(wiersz))
            PrzeladujWykaz(true);
        return true;
    }
    if (JestPrzycisk(przycisk, "Odswiez")) {
        // Refreshing is allowed during a filter edit too, so it tests akcjaDozwolona and not
        // polecenie.
        if (!akcjaDozwolona)
            return false;
        PrzeladujWykaz(true);
        return true;
    }
    if (JestPrzycisk(przycisk, "Kolumny")) {
        if (!akcjaDozwolona || !FLista.CzyMaUprawnienia())
            return false;
        QList<TKolumnaWykazuWTle> kolumny;
        const TQORWykLadWTle_Ustawienia& u = FLista.PodajUstawienia();
        for (int i = 0; i < u.PodajLiczbeKolumn(); ++i) {
            const TQORWykLadWTle_Kolumna& k = *u.PodajKolumne(i);
            // Technical columns are not offered for choice.
            if (!k.Techniczna)
                kolumny.append({k.NazwaPola, k.Tytul, k.Szerokosc, k.DomyslniePokazana});
        }
        TMSections& sekcje = HdTabela->GetSections();
        // The header is held in its updating state while its sections are being configured, and
        // EndUpdate has to run on an exception as well.
        sekcje.BeginUpdate();
        bool ok = false;
        try {
            ok = KonfigurujKolumnyWykazuWTle(sekcje, kolumny, QString(), nullptr, nullptr);
        } catch (...) {
            sekcje.EndUpdate();
            throw;
        }
        sekcje.EndUpdate();
        // A changed set of columns needs a full reload; if the choice is not confirmed, nothing is
        // reloaded.
        if (ok)
            PrzeladujWykaz(true);
        return true;
    }
    if (JestPrzycisk(przycisk, "ZnajdzId")) {
        if (!polecenie)
            return false;
        ZnajdzId();
        return true;
    }
    if (JestPrzycisk(przycisk, "PokazFiltry")) {
        if (!akcjaDozwolona)
            return false;
        PokazMenedzeraFiltrow();
        return true;
    }
    for (int i = 0; i < int(FPrzyciskiFiltrow.size()); ++i)
        if (FPrzyciskiFiltrow[i] == przycisk) {
            // Must also work while a filter is edited, so that a shortcut can lead from one filter
            // to another. The key is passed as native text, the form KliknijPrzyciskFiltra reads.
            if (!akcjaDozwolona)
                return false;
            KliknijPrzyciskFiltra(i, przycisk->GetShortCut().toString(QKeySequence::NativeText));
            return true;
        }
    for (int i = 0; i < int(FPrzyciskiAkcji.size()); ++i)
        if (FPrzyciskiAkcji[i] == przycisk) {
            if (!polecenie)
                return false;
            WykonajAkcjeDodatkowa(i);
            return true;
        }
    return TFmQORWDDlgBase::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}

// Runs one of the list's own actions on a set of row keys: the marked rows when many are chosen,
// otherwise the one selected row. False means the action was not started.
bool TFmQORWykLadWTleOkno::WykonajAkcjeDodatkowa(int akcja)
{
    const TDzialanie& d = FLista.PodajDzialanieOkna();
    const TQORWykLadWTle_AkcjaWykazu* a = d.PodajAkcje(akcja);
    if (!a)
        return false;
    AkceptujWszystkieKontrolki();
    TMacSetOfCoords klucze;
    if (d.Tryb == TDzialanie::WyborWielu) {
        // Until the index is complete the marks are not handed to an action.
        if (!FIndeksKompletny)
            return false;
        FLista.KopiujZaznaczone(klucze);
    } else {
        int wiersz = -1, k = -1, id = -1;
        if (PodajWybranyWiersz(wiersz) && FLista.PodajKlucze(wiersz, k, id))
            klucze.Add(k, id);
    }
    // The handler is not called with an empty set; the user is told to mark or select something
    // first.
    if (klucze.GetCount() == 0) {
        TxTools::MsgBox(d.Tryb == TDzialanie::WyborWielu ? QStringLiteral("Nic nie zaznaczono")
                                                         : QStringLiteral("Nic nie wybrano"),
                        a->Opis, TxTools::mbIconInformation);
        return false;
    }
    if (a->Obsluga) {
        // The handler asks for a reload by setting this flag.
        bool przeladuj = false;
        a->Obsluga(FPrzyciskiAkcji[akcja], a->Nazwa, przeladuj, klucze);
        if (przeladuj)
            PrzeladujWykaz(true);
    }
    return true;
}

// Asks for an identifier and moves the grid to its row. The searched keys stay in fields of the
// window, so they are passed to the next search as well.
void TFmQORWykLadWTleOkno::ZnajdzId()
{
    AkceptujWszystkieKontrolki();
    PokazKontrolke(GrTabela);
    if (!SzukajDokumentuPoId(FLista.PodajWykazy(), FLista.PodajBazeDanych(), FSzukanyDrugiKlucz, FSzukanyId,
                             FLista.PodajTrybWyboru()))
        return;
    bool wczytuje = FLista.CzyWczytuje();
    int wiersz = FLista.PodajNumerWiersza(true, FSzukanyDrugiKlucz, FSzukanyId);
    // If the list gives row 120 while the grid has 100 rows, the row cannot be shown yet and the
    // message suggests trying again.
    if (wiersz >= GrTabela->GetRowCount()) {
        // Known to the list but not yet in the grid: it may still come.
        wiersz = -1;
        wczytuje = true;
    }
    if (wiersz >= 0) {
        GrTabela->SetRow(wiersz);
        return;
    }
    QString tekst = QStringLiteral("W wyświetlanym wyniku nie ma wiersza z identyfikatorem ");
    // A second key of 3 with id 57 is shown as 3/57; a negative second key is left out.
    if (FSzukanyDrugiKlucz >= 0)
        tekst += QString::number(FSzukanyDrugiKlucz) + QLatin1Char('/');
    tekst += QString::number(FSzukanyId) + QStringLiteral(".\r\n");
    if (wczytuje)
        tekst += QStringLiteral("Indeks wykazu jest jeszcze przesyłany z bazy danych\r\n"
                                "i ten identyfikator może się jeszcze pojawić w wyniku.\r\n"
                                "Można za chwilę ponowić wyszukiwanie.");
    TxTools::MsgBox(tekst, QStringLiteral("Nie znaleziono Id"), TxTools::mbIconInformation);
}

// What Enter and a double click do on a row: confirm it, mark it or show its details. With Ctrl
// the details are shown in each mode.
void TFmQORWykLadWTleOkno::WykonajDomyslnaAkcje(int wiersz, bool ctrl)
{
    const TDzialanie& d = FLista.PodajDzialanieOkna();
    if (!ctrl && d.Tryb == TDzialanie::WyborJednego) {
        StatBar->ButtonByName(QStringLiteral("OK")).DoClick();
        return;
    }
    if (!ctrl && d.Tryb == TDzialanie::WyborWielu) {
        if (!d.PokazOK || !FIndeksKompletny)
            return;
        // Confirming takes two steps unless this row is already the sole mark. With rows 2 and 5
        // marked, Enter on 5 leaves just 5 marked; a second Enter finds one mark on that row and
        // presses OK.
        if (FLista.PodajLiczbeZaznaczonych() == 1 && FLista.CzyWierszZaznaczony(wiersz)) {
            if (d.CzyMoznaZatwierdzic(1))
                StatBar->ButtonByName(QStringLiteral("OK")).DoClick();
        } else {
            FLista.PrzywrocZaznaczenie();
            FLista.ZaznaczJeden(wiersz);
            OdswiezZaznaczenie(-1);
        }
        return;
    }
    QString opis;
    bool aktywny = false;
    if (FLista.PodajOpisSzczegolow(opis, false, aktywny) && aktywny)
        if (TMStatusButton* p = StatBar->FindButton(QStringLiteral("Szczegoly")))
            p->DoClick();
}

void TFmQORWykLadWTleOkno::ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl)
{
    // An open filter editor deals with Enter itself, so the key must not also act on the grid.
    if (auto* edytor = dynamic_cast<TMFilterEdit*>(kontrolka)) {
        przejdzDalej = false;
        edytor->KeyEnter();
        return;
    }
    if (kontrolka == GrTabela) {
        przejdzDalej = false;
        int wiersz = -1;
        // With several rows selected nothing is done, but Enter is still used up.
        if (PodajWybranyWiersz(wiersz))
            WykonajDomyslnaAkcje(wiersz, ctrl);
        return;
    }
    TFmQORWDDlgBase::ObsluzEnter(kontrolka, przejdzDalej, ctrl);
}

// Sorts the grid's keys into three groups: Ctrl with a digit clicks a column header, the keypad's
// plus, minus and asterisk change the marks, and other typing goes to the text search. The keypad
// flag is taken out of m and tested separately, so that m holds just Shift, Ctrl and Alt.
void TFmQORWykLadWTleOkno::GrTabelaKeyDown(QKeyEvent* klawisz, bool& obsluzony)
{
    const Qt::KeyboardModifiers m = klawisz->modifiers() & ~Qt::KeypadModifier;
    const int kod = klawisz->key();
    if (m == Qt::ControlModifier && kod >= Qt::Key_0 && kod <= Qt::Key_9 &&
        !(klawisz->modifiers() & Qt::KeypadModifier)) {
        obsluzony = true;
        // Digits 1 to 9 stand for the first nine visible columns and 0 for the tenth, so Ctrl+0
        // gives n = 10 and asks for section 9.
        const int n = kod == Qt::Key_0 ? 10 : kod - Qt::Key_0;
        const int sekcja = HdTabela->GetVisibleSection(n - 1);
        if (sekcja >= 0)
            HdTabelaSectionClick(HdTabela->GetSections().GetItem(sekcja));
        return;
    }
    const TDzialanie& d = FLista.PodajDzialanieOkna();
    if (d.Tryb != TDzialanie::WyborWielu || !d.MozeZaznaczac || !FIndeksKompletny ||
        !(klawisz->modifiers() & Qt::KeypadModifier) || (m & (Qt::ControlModifier | Qt::AltModifier))) {
        // Other typing goes to the text search; Ctrl+V pastes into it.
        const bool wklej = klawisz->key() == Qt::Key_V && m == Qt::ControlModifier;
        // Combinations with Ctrl or Alt other than Ctrl+V leave obsluzony as it was, so they stay
        // open to further handling.
        if (wklej || !(m & (Qt::ControlModifier | Qt::AltModifier)))
            obsluzony = GrTabelaKeyPress(wklej ? QString(QChar(22)) : klawisz->text());
        return;
    }
    const bool shift = m & Qt::ShiftModifier;
    int wiersz = -1;
    const bool jestWiersz = PodajBiezacyWiersz(wiersz);
    TMacSetOfIntegers wybrane;
    if (kod == Qt::Key_Plus) {
        if (d.MozeWiecejNizJeden) {
            if (shift) {
                FLista.ZaznaczWszystkie();
            } else {
                // Plus adds the selected rows to the marks and keeps the earlier ones, then steps
                // down, so repeated presses mark row after row.
                if (PodajWybraneWiersze(wybrane) > 0)
                    FLista.ZaznaczWiersze(wybrane);
                WierszNizej();
            }
        } else if (jestWiersz) {
            // With one mark allowed, the old one is dropped before the current row gets it.
            FLista.PrzywrocZaznaczenie();
            FLista.ZaznaczJeden(wiersz);
            if (!shift)
                WierszNizej();
        }
    } else if (kod == Qt::Key_Minus) {
        if (d.MozeWiecejNizJeden) {
            if (shift) {
                FLista.PrzywrocZaznaczenie();
            } else {
                if (PodajWybraneWiersze(wybrane) > 0)
                    FLista.OdznaczWiersze(wybrane);
                WierszNizej();
            }
        } else if (jestWiersz) {
            // There is one mark at most, so minus clears it whichever row it is on.
            FLista.PrzywrocZaznaczenie();
            if (!shift)
                WierszNizej();
        }
    } else if (kod == Qt::Key_Asterisk && !shift) {
        if (d.MozeWiecejNizJeden) {
            FLista.OdwrocZaznaczenie();
        } else if (jestWiersz) {
            // Read before the marks are cleared, otherwise the row would look unmarked and a
            // second asterisk could not remove its mark.
            const bool byl = FLista.CzyWierszZaznaczony(wiersz);
            FLista.PrzywrocZaznaczenie();
            if (!byl)
                FLista.ZaznaczJeden(wiersz);
        }
    } else {
        return;
    }
    obsluzony = true;
    // Marks may have changed on several rows, so the whole grid is repainted.
    OdswiezZaznaczenie(-1);
}

// Follows a click on a row's mark, zaznaczony being the state to set. Clicks are ignored unless
// marking is possible now, under the same rules as for the keys.
void TFmQORWykLadWTleOkno::GrTabelaButtonClick(int wiersz, bool zaznaczony)
{
    const TDzialanie& d = FLista.PodajDzialanieOkna();
    if (wiersz < 0 || wiersz >= GrTabela->GetRowCount() || d.Tryb != TDzialanie::WyborWielu ||
        !d.MozeZaznaczac || !FIndeksKompletny)
        return;
    if (d.MozeWiecejNizJeden) {
        if (zaznaczony)
            FLista.ZaznaczJeden(wiersz);
        else
            FLista.OdznaczJeden(wiersz);
        // One row has changed, so repainting it is enough.
        OdswiezZaznaczenie(wiersz);
        return;
    }
    FLista.PrzywrocZaznaczenie();
    if (zaznaczony)
        FLista.ZaznaczJeden(wiersz);
    // The cleared mark may have been on another row, hence the full repaint.
    OdswiezZaznaczenie(-1);
}

// Handles the double clicks and right clicks passed on by eventFilter. A click below the last row
// becomes row -1: a right click still opens the menu there, while a double click does nothing.
void TFmQORWykLadWTleOkno::GrTabelaCellClick(int kolumna, Qt::KeyboardModifiers shift,
                                             Qt::MouseButton przycisk, bool podwojne, const QPoint& ekran,
                                             int wiersz)
{
    if ((przycisk != Qt::LeftButton && przycisk != Qt::RightButton) || kolumna < 0)
        return;
    // Comes first because PodajWybranyWiersz fails while the grid is not the active control.
    if (!GrTabela->hasFocus())
        PokazKontrolke(GrTabela);
    if (wiersz < 0 || wiersz >= GrTabela->GetRowCount())
        wiersz = -1;
    else
        GrTabela->SetRow(wiersz);
    if (przycisk == Qt::LeftButton && podwojne && wiersz >= 0) {
        int wybrany = -1;
        // Goes on only if the clicked row really became the sole selected one.
        if (!PodajWybranyWiersz(wybrany) || wybrany != wiersz)
            return;
        const bool ctrl = shift & Qt::ControlModifier;
        bool obsluzone = false;
        if (!ctrl) {
            bool zatwierdz = false;
            // The list may have its own action for this cell and may ask to close the window with
            // it. If it declines, or Ctrl is held, the default action follows.
            obsluzone = FLista.WykonajAkcje(wiersz, IdKolumny(kolumna), zatwierdz);
            if (obsluzone && zatwierdz)
                UstawWynikModalny(TOknoWykLadWTle::Zatwierdzono);
        }
        if (!obsluzone)
            WykonajDomyslnaAkcje(wiersz, ctrl);
    } else if (przycisk == Qt::RightButton) {
        PokazMenuPodreczne(wiersz, IdKolumny(kolumna), ekran);
    }
}

bool TFmQORWykLadWTleOkno::eventFilter(QObject* obiekt, QEvent* zdarzenie)
{
    // A mouse press in the grid stops the list's search; the event then goes on as usual. The
    // pointer is tested because the filter can run before the grid exists.
    if (GrTabela && obiekt == GrTabela->viewport() && zdarzenie->type() == QEvent::MouseButtonPress)
        FLista.PrzerwijWyszukiwanie();
    if (GrTabela && obiekt == GrTabela->viewport() &&
        (zdarzenie->type() == QEvent::MouseButtonDblClick ||
         (zdarzenie->type() == QEvent::MouseButtonPress &&
          static_cast<QMouseEvent*>(zdarzenie)->button() == Qt::RightButton))) {
        auto* mysz = static_cast<QMouseEvent*>(zdarzenie);
        const QPoint p = mysz->position().toPoint();
        const int kolumna = GrTabela->columnAt(p.x());
        // Clicks beyond the columns are left to the grid.
        if (kolumna < 0 || GrTabela->isColumnHidden(kolumna))
            return false;
        const int wiersz = GrTabela->rowAt(p.y());
        // Exceptions must not pass through Qt's event handling, so the error is shown here.
        try {
            GrTabelaCellClick(kolumna, mysz->modifiers(), mysz->button(),
                              zdarzenie->type() == QEvent::MouseButtonDblClick,
                              mysz->globalPosition().toPoint(), wiersz);
        } catch (const std::exception& blad) {
            PokazBlad(blad);
        }
        // The event ends here, also after an error, so the grid does not handle the same click
        // again.
        return true;
    }
    return TFmQORWDDlgBase::eventFilter(obiekt, zdarzenie);
}
