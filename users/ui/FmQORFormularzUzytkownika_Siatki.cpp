/*
 * Supplies the grids of the user form with their texts, check states, colours and icons, and
 * writes clicks, typed values and keys back to the user record. The grids hold no data of their
 * own: each handler takes a row number, checks it against the record's current count and reads or
 * changes the record directly. Changes also need the right to save, or the right to supervise for
 * GrSklepOp, and then repaint the row. UstawWygladSiatek installs the handlers that decide how
 * cells look, while GrSiatkiKeyDown sends keys through the same click handlers as the mouse.
 */
#include "users/ui/FmQORFormularzUzytkownika.h"

#include "platform/korvel/ui/MTextGrid.h"
#include "platform/qordb/QORFunkcjeUprawnien.h"
#include "users/DmQORUzytkownik.h"
#include "users/ui/SiatkaUprawnien.h"

#include <QColor>
#include <QFont>
#include <QKeyEvent>
#include <QPalette>
#include <QStringList>
#include <functional>

using namespace Qt::StringLiterals;

namespace FmQORFormularzUzytkownika_Siatki_detail
{

const QColor Srebrny(0xC0, 0xC0, 0xC0);
const QColor Czerwony(0xFF, 0x00, 0x00);
const QColor Bordowy(0x80, 0x00, 0x00);

// Rows count from 0, so with 3 rows the valid ones are 0 to 2, and with none every row is refused.
// This covers calls for the cursor of an empty grid, too.
bool Wiersz(int wiersz, int ilosc)
{
    return wiersz >= 0 && wiersz < ilosc;
}

// The light colour on a selected cell, the dark one elsewhere.
QColor Kolor(const TMTextGrid* siatka, int wiersz, const QColor& jasny, const QColor& ciemny)
{
    // The comparison is by row only, so all cells of the current row get the light colour.
    return siatka->GetRow() == wiersz ? jasny : ciemny;
}

// Taken from the palette's disabled text, so the grey follows the active theme.
QColor Szary(const TMTextGrid* siatka)
{
    return siatka->palette().color(QPalette::Disabled, QPalette::Text);
}

} // namespace FmQORFormularzUzytkownika_Siatki_detail

namespace fus = FmQORFormularzUzytkownika_Siatki_detail;

// The text, the hit rows and the position are form fields shared with PrzejdzDoKontekstu, so a
// search must run before stepping has anything to step through.
bool TFmQORFormularzUzytkownika::SzukajKontekstu()
{
    return Siatka->Szukaj(TekstKontekstu, WierszeKontekstu, PozycjaKontekstu);
}

void TFmQORFormularzUzytkownika::PrzejdzDoKontekstu(bool naprzod)
{
    Siatka->Przejdz(naprzod, WierszeKontekstu, PozycjaKontekstu);
}

// The text is cleared first, so a row out of range, an unassigned till's cashier cell and an
// unknown column all come out empty.
void TFmQORFormularzUzytkownika::GrKasyGetText(int kolumna, int wiersz, QString& tekst)
{
    TDmQORUzytkownik& u = PodajUzytkownika();
    tekst.clear();
    if (!fus::Wiersz(wiersz, u.PodajIloscKas()))
        return;
    if (kolumna == 0) {
        tekst = QString::number(u.PodajNrKasy(wiersz));
    } else if (kolumna == 1) {
        tekst = u.PodajNazweKasy(wiersz);
    } else if (kolumna == 2 && u.CzyKasaPrzydzielona(wiersz)) {
        // A till may have its own cashier number; otherwise the user's general one is shown. With
        // a general number of 12, an own number of 25 shows 25, and an own number of 0 shows 12.
        const int wlasny = u.PodajNrKasjeraDlaKasy(wiersz);
        tekst = QString::number(wlasny >= 1 && wlasny <= 999 ? wlasny : u.PodajNrKasjera());
    }
}

void TFmQORFormularzUzytkownika::GrKasyGetEditText(int kolumna, int wiersz, QString& tekst)
{
    TDmQORUzytkownik& u = PodajUzytkownika();
    GrKasyGetText(kolumna, wiersz, tekst);
    // The inherited number must not appear in the editor, or accepting it unchanged would store it
    // as the till's own. An own number of 0 therefore opens an empty editor, and accepting that
    // stores 0 again.
    if (kolumna == 2 && fus::Wiersz(wiersz, u.PodajIloscKas()) && u.PodajNrKasjeraDlaKasy(wiersz) == 0)
        tekst.clear();
}

void TFmQORFormularzUzytkownika::GrKasyGetEditLimit(int kolumna, int, int& dlugosc)
{
    // Cashier numbers have at most three digits.
    if (kolumna == 2)
        dlugosc = 3;
}

// Stores the typed cashier number only for an assigned till and only with both rights. Empty text
// removes the own number, and input that is not a number from 0 to 999 is dropped without a
// message. The row is repainted in each of these cases, so a rejected text gives way to the stored
// value.
void TFmQORFormularzUzytkownika::GrKasyAcceptText(int kolumna, int wiersz, const QString& tekst)
{
    TDmQORUzytkownik& u = PodajUzytkownika();
    if (kolumna != 2 || !fus::Wiersz(wiersz, u.PodajIloscKas()) || !u.CzyKasaPrzydzielona(wiersz) ||
        !CzyMoznaZapisac() || !CzyPrzydzialKasjerow2())
        return;
    const QString t = tekst.trimmed();
    if (t.isEmpty()) {
        u.UstawNrKasjeraDlaKasy(wiersz, 0);
    } else {
        bool liczba = false;
        int n = t.toInt(&liczba);
        // Text that is not a number becomes -1, which the range check below rejects; "-5" fits the
        // three-character limit and is rejected there as well.
        if (!liczba)
            n = -1;
        if (n >= 0 && n <= 999)
            u.UstawNrKasjeraDlaKasy(wiersz, n);
    }
    GrKasy->InvalidateRows(wiersz, wiersz);
}

void TFmQORFormularzUzytkownika::GrKasyGetCheckState(int wiersz, bool& zmienny, bool& zaznaczony)
{
    TDmQORUzytkownik& u = PodajUzytkownika();
    // Both results are set before the row check, so a row out of range shows an unmarked box that
    // cannot be changed.
    zmienny = zaznaczony = false;
    if (!fus::Wiersz(wiersz, u.PodajIloscKas()))
        return;
    zaznaczony = u.CzyKasaPrzydzielona(wiersz);
    zmienny = CzyMoznaZapisac();
}

// The meaning of stan depends on the column: in column 0 it is the new check state, in column 2 it
// is the direction of the arrows, true for down. From 5, stan true gives 4 and false gives 6.
// Cashier numbers need one more right than assigning a till.
void TFmQORFormularzUzytkownika::GrKasyButtonClick(int kolumna, int wiersz, bool stan)
{
    TDmQORUzytkownik& u = PodajUzytkownika();
    if (!fus::Wiersz(wiersz, u.PodajIloscKas()) || !CzyMoznaZapisac())
        return;
    if (kolumna == 0) {
        u.UstawKasePrzydzielona(wiersz, stan);
    } else if (kolumna == 2 && CzyPrzydzialKasjerow2()) {
        // 999 up wraps to none, as 1 down does: the record keeps numbers outside 1 to 999 as none.
        u.UstawNrKasjeraDlaKasy(wiersz, u.PodajNrKasjeraDlaKasy(wiersz) + (stan ? -1 : 1));
    }
    GrKasy->InvalidateRows(wiersz, wiersz);
}

void TFmQORFormularzUzytkownika::GrMagUzGetCheckState(int wiersz, bool& zmienny, bool& zaznaczony)
{
    TDmQORUzytkownik& u = PodajUzytkownika();
    zmienny = zaznaczony = false;
    if (!fus::Wiersz(wiersz, u.PodajIloscMagazynow()))
        return;
    zaznaczony = u.CzyMagazynPrzydzielony(wiersz);
    zmienny = CzyMoznaZapisac();
}

void TFmQORFormularzUzytkownika::GrMagUzButtonClick(int wiersz, bool stan)
{
    TDmQORUzytkownik& u = PodajUzytkownika();
    if (!fus::Wiersz(wiersz, u.PodajIloscMagazynow()) || !CzyMoznaZapisac())
        return;
    u.UstawMagazynPrzydzielony(wiersz, stan);
    GrMagUz->InvalidateRows(wiersz, wiersz);
}

void TFmQORFormularzUzytkownika::GrSklepOpGetCheckState(int wiersz, bool& zmienny, bool& zaznaczony)
{
    TDmQORUzytkownik& u = PodajUzytkownika();
    zmienny = zaznaczony = false;
    if (!fus::Wiersz(wiersz, u.PodajIloscSklepowOpiekuna()))
        return;
    zaznaczony = u.CzySklepOpiekunaPrzydzielony(wiersz);
    // Whether a box can be changed follows the supervision rule, not the general right to save,
    // and matches the test in GrSklepOpButtonClick.
    zmienny = CzyMoznaNadzorowac();
}

void TFmQORFormularzUzytkownika::GrSklepOpButtonClick(int wiersz, bool stan)
{
    TDmQORUzytkownik& u = PodajUzytkownika();
    // The supervision needs right 101 and a chain's head office, also through the keys.
    if (!fus::Wiersz(wiersz, u.PodajIloscSklepowOpiekuna()) || !CzyMoznaNadzorowac())
        return;
    u.UstawSklepOpiekunaPrzydzielony(wiersz, stan);
    GrSklepOp->InvalidateRows(wiersz, wiersz);
}

// Builds a set of callbacks for the given grid and leaves the key itself to
// ObsluzKlawiszZaznaczania. The callbacks go through the click handlers, so keys meet the same row
// and rights checks as the mouse.
void TFmQORFormularzUzytkownika::GrSiatkiKeyDown(TMTextGrid* siatka, QKeyEvent* klawisz, bool& obsluzony)
{
    // During cell editing the method returns without touching obsluzony, so the keys remain
    // available to the editor.
    if (!CzyMoznaZapisac() || (siatka == GrKasy && GrKasy->GetEditing()))
        return;
    TKlawiszeZaznaczania klawisze;
    if (siatka == GrKasy) {
        // Column 0 is passed on purpose: keys change the assignment of the till and not the
        // cashier number.
        klawisze.Ustaw = [this](int w, bool s) { GrKasyButtonClick(0, w, s); };
        klawisze.Stan = [this](int w, bool& m, bool& z) { GrKasyGetCheckState(w, m, z); };
    } else if (siatka == GrMagUz) {
        klawisze.Ustaw = [this](int w, bool s) { GrMagUzButtonClick(w, s); };
        klawisze.Stan = [this](int w, bool& m, bool& z) { GrMagUzGetCheckState(w, m, z); };
    } else if (siatka == GrSklepOp) {
        klawisze.Ustaw = [this](int w, bool s) { GrSklepOpButtonClick(w, s); };
        klawisze.Stan = [this](int w, bool& m, bool& z) { GrSklepOpGetCheckState(w, m, z); };
    } else {
        // The shops list has no check boxes: + and - only move the cursor.
        klawisze.Ustaw = [](int, bool) {};
    }
    klawisze.PoOdwroceniu = [this, siatka] { DostosujKontrolke(siatka); };
    klawisze.PoZmianie = [this] { UstawStanKontrolek(); };
    ObsluzKlawiszZaznaczania(klawisz, obsluzony, siatka, StatBar, klawisze);
}

// Installs the look of the grids once. The handlers keep a reference to the user record beyond
// this call, so that record must outlive them, and if the form ever got a different record object
// this method would have to run again.
void TFmQORFormularzUzytkownika::UstawWygladSiatek()
{
    TDmQORUzytkownik& u = PodajUzytkownika();
    GrKasy->OnGetEditStyle = [this, &u](int kolumna, int wiersz) {
        if (!fus::Wiersz(wiersz, u.PodajIloscKas()))
            return int(TMTextGrid::esNone);
        if (kolumna == 0)
            return int(TMTextGrid::esCheckBox);
        // The up and down arrows appear only for an assigned till, since an unassigned one shows
        // no cashier number.
        return kolumna == 2 && u.CzyKasaPrzydzielona(wiersz) ? int(TMTextGrid::esUpDown)
                                                             : int(TMTextGrid::esNone);
    };
    const auto pierwsza = [](int kolumna, int) {
        return kolumna == 0 ? int(TMTextGrid::esCheckBox) : int(TMTextGrid::esNone);
    };
    GrMagUz->OnGetEditStyle = pierwsza;
    GrSklepOp->OnGetEditStyle = pierwsza;
    GRSklepUz->OnGetEditStyle = [](int, int) { return int(TMTextGrid::esNone); };

    GrKasy->OnGetColors = [this, &u](int kolumna, int wiersz, QColor&, QColor& tekst) {
        if (!fus::Wiersz(wiersz, u.PodajIloscKas()))
            return;
        // An unassigned till is grey in all columns. For an assigned one only the cashier cell is
        // coloured: red shades mark the till's own number and grey an inherited one. The other
        // cells keep the grid's own colour because tekst is left untouched.
        if (!u.CzyKasaPrzydzielona(wiersz)) {
            tekst = fus::Kolor(GrKasy, wiersz, fus::Srebrny, fus::Szary(GrKasy));
        } else if (kolumna == 2) {
            const int wlasny = u.PodajNrKasjeraDlaKasy(wiersz);
            tekst = wlasny >= 1 && wlasny <= 999
                        ? fus::Kolor(GrKasy, wiersz, fus::Czerwony, fus::Bordowy)
                        : fus::Kolor(GrKasy, wiersz, fus::Srebrny, fus::Szary(GrKasy));
        }
    };
    GrKasy->OnChangeFont = [this, &u](int kolumna, int wiersz, QFont& czcionka) {
        // Bold marks an own cashier number, with the same 1 to 999 range as the colours, but fonts
        // are left alone while the form is being scaled.
        if (CzyTrwaSkalowanie() || kolumna != 2 || !fus::Wiersz(wiersz, u.PodajIloscKas()))
            return;
        const int wlasny = u.PodajNrKasjeraDlaKasy(wiersz);
        if (u.CzyKasaPrzydzielona(wiersz) && wlasny >= 1 && wlasny <= 999)
            czcionka.setBold(true);
    };
    GrMagUz->OnGetColors = [this, &u](int, int wiersz, QColor&, QColor& tekst) {
        if (fus::Wiersz(wiersz, u.PodajIloscMagazynow()) && !u.CzyMagazynPrzydzielony(wiersz))
            tekst = fus::Kolor(GrMagUz, wiersz, fus::Srebrny, fus::Szary(GrMagUz));
    };
    GrSklepOp->OnGetColors = [this, &u](int, int wiersz, QColor&, QColor& tekst) {
        if (fus::Wiersz(wiersz, u.PodajIloscSklepowOpiekuna()) && !u.CzySklepOpiekunaPrzydzielony(wiersz))
            tekst = fus::Kolor(GrSklepOp, wiersz, fus::Srebrny, fus::Szary(GrSklepOp));
    };
    GRSklepUz->OnGetColors = [this, &u](int, int wiersz, QColor&, QColor& tekst) {
        // The shops list has no assigned or unassigned state, so its valid rows are all grey.
        if (fus::Wiersz(wiersz, u.PodajIloscSklepow()))
            tekst = fus::Kolor(GRSklepUz, wiersz, fus::Srebrny, fus::Szary(GRSklepUz));
    };

    GrKasy->OnGetGraphicNames = [&u](int wiersz, QStringList& nazwy) {
        if (!fus::Wiersz(wiersz, u.PodajIloscKas()))
            return;
        switch (u.PodajRodzajKasy(wiersz)) {
        case 2:
            nazwy = QStringList{u"Waga"_s};
            break;
        case 3:
            nazwy = QStringList{u"Talvoprint"_s};
            break;
        case 4:
        case 6:
            nazwy = QStringList{u"Sprawdzarka"_s};
            break;
        // Kinds without a case of their own get the ordinary till icon.
        default:
            nazwy = QStringList{u"Kasa"_s};
        }
    };
    // The count comes as a function and not as a number, because rows can be added or removed
    // after this setup and each call must check against the current count.
    const auto magazyn = [](const std::function<int()>& ilosc) {
        return [ilosc](int wiersz, QStringList& nazwy) {
            if (fus::Wiersz(wiersz, ilosc()))
                nazwy = QStringList{u"Magazyn"_s};
        };
    };
    GrMagUz->OnGetGraphicNames = magazyn([&u] { return u.PodajIloscMagazynow(); });
    GRSklepUz->OnGetGraphicNames = magazyn([&u] { return u.PodajIloscSklepow(); });
    GrSklepOp->OnGetGraphicNames = magazyn([&u] { return u.PodajIloscSklepowOpiekuna(); });
}
