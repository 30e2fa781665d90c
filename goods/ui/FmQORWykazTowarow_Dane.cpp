/*
 * Loads the goods list for its window, tells the grid how to show each cell and guards adding,
 * deleting and restoring goods. A load refreshes the goods buffer first, then the assortment tree
 * if it is shown, and the list itself last. The choice of visible columns becomes a bit mask in
 * the list, and a changed mask is reported to the caller. Titles, pictures, colours and cell
 * values are then worked out from the list object and the current row of its query. The edit
 * methods add their own conditions and questions around the base class, which does the deleting
 * and restoring itself.
 */
#include "goods/ui/FmQORWykazTowarow.h"

#include "config/DmQORWDWykazy.h"
#include "config/QORKontrolaCentralna.h"
#include "framework/Postep.h"
#include "framework/QORDaneKolumnyTabeli.h"
#include "framework/QORPrzerwanie.h"
#include "framework/StawkaVat.h"
#include "goods/DmQORListaAsortymentow.h"
#include "goods/DmQORListaTowarow.h"
#include "goods/DmQORMagazyn.h"
#include "goods/DmQORParametr.h"
#include "goods/DmQORTowar.h"
#include "goods/UsuwanieTowaru.h"
#include "goods/ui/FmQORWykazTowarow_Pomoc.h"
#include "goods/ui/UslugiKartyTowaru.h"
#include "platform/korvel/Currency.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/ui/MDataGrid.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORBuforTowarow.h"
#include "platform/qordb/QORUprawnienia.h"

#include <QColor>
#include <QStringList>
#include <cmath>

using namespace Qt::StringLiterals;

namespace FmQORWykazTowarow_detail
{

// A column group fetched when its section is shown and the user holds the right (0 none).
struct TGrupaKolumny {
    // Must match the name of a header section, because UstalKolumnyDanych finds the section by
    // this text; an entry with no such section is treated as hidden.
    const char* Pole;
    // Number of the bit this column sets in KolumnyWyniku. It has to stay below 64, the width of
    // the mask.
    int Grupa;
    // Looked up in the user's rights from the database; without it the column's group is not
    // requested even when the section is visible.
    int Prawo;
};
// Several columns may share a group: MinRabatZReki and MaxRabatZReki both carry 29, so showing
// either one sets the same bit.
constexpr TGrupaKolumny GrupyKolumn[] = {
    {"Skrot", 0, 0},
    {"Indeks1", 1, 0},
    {"Indeks2", 2, 0},
    {"CKU", 3, 0},
    {"Opis1", 23, 0},
    {"Opis2", 24, 0},
    {"Opis3", 25, 0},
    {"Opis4", 26, 0},
    {"NazwaProducenta", 27, 0},
    {"Marza", 4, 13},
    {"MarzaEf", 5, 13},
    {"HurtRabat", 6, 13},
    {"HurtRabatEf", 7, 13},
    {"NocNarzut", 8, 13},
    {"NocNarzutEf", 9, 13},
    {"CenaEw", 10, 13},
    {"CenaDet", 11, 0},
    {"CenaHurt", 12, 0},
    {"CenaNoc", 13, 0},
    {"CenaDod", 14, 0},
    {"MinCenaSp", 53, 0},
    {"Zmiana", 15, 0},
    {"IloscZBlokada", 17, 26},
    {"JM", 18, 0},
    {"PrefPLU", 19, 0},
    {"Kategoria", 21, 0},
    {"Asortyment", 22, 0},
    {"ArtNazwa", 28, 0},
    {"MinRabatZReki", 29, 0},
    {"MaxRabatZReki", 29, 0},
    {"NrDrukarki", 30, 0},
    {"UkrycNaKasie", 31, 0},
    {"DodRabatNaKasach", 32, 0},
    {"CenaOtwarta", 33, 0},
    {"StatusZam", 34, 0},
    {"CzyNowosc", 35, 0},
    {"IleWCalosci", 36, 0},
    {"IleWZgrzewce", 37, 0},
    {"WysylacNaSklepInternetowy", 38, 0},
    {"AktywnyWSI", 39, 0},
    {"NazwaWSI", 40, 0},
    {"KodCN", 41, 0},
    {"Akcyzowy", 42, 0},
    {"WartParam1", 43, 0},
    {"WartParam2", 44, 0},
    {"WartParam3", 45, 0},
    {"WartParam4", 46, 0},
    {"WartParam5", 47, 0},
    {"BlokDostawcow", 48, 0},
    {"BlokCenyZak", 49, 0},
    {"BlokCenSp", 50, 0},
    {"BlokZmian", 51, 0},
    {"PodlegaMPP", 52, 0},
    {"GrupaGTU", 54, 0},
};
// This bit is set on every pass, whatever columns are visible, so the mask is never zero. It must
// not collide with a number used in the table above.
constexpr int GrupaZawsze = 55;

// The row colours as the window system's colour values: red in the low byte, then green, then blue.
QColor Kolor(int wartosc)
{
    // For example 14145527 is 0xD7D7F7: the low byte gives red 247, the next green 215 and the
    // third blue 215, a pale red.
    return QColor(wartosc & 0xFF, (wartosc >> 8) & 0xFF, (wartosc >> 16) & 0xFF);
}

// Compares whole names without regard to case and does not trim, so callers pass names already
// trimmed.
bool JestWsrod(const QString& pole, std::initializer_list<const char16_t*> nazwy)
{
    for (const char16_t* n : nazwy)
        if (pole.compare(QString::fromUtf16(n), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QString TekstMagazynow(const TTekstyMagazynow& teksty, const char16_t* id, const QString& domyslny)
{
    return TMLgTools::GetString(QString::fromUtf16(teksty.Sekcja), QString::fromUtf16(id), domyslny);
}

QString Magazyny(int n, const TTekstyMagazynow& teksty)
{
    // Polish plural rule: numbers ending in 2 to 4 take the first form, except those whose tens
    // digit is 1. So 3 and 22 give "wybrane", while 5, 12 and 113 give "wybranych".
    const bool wybrane = (n % 100) / 10 != 1 && n % 10 >= 2 && n % 10 <= 4;
    return QString::number(n) + (wybrane ? TekstMagazynow(teksty, teksty.Wybrane, u" wybrane"_s)
                                         : TekstMagazynow(teksty, teksty.Wybranych, u" wybranych"_s));
}

// Narrows the buffer's warehouses to the user's own before reading changes, so the stock loaded
// afterwards already follows the narrowed set.
void OdswiezBuforTowarow(TDmQORWDWykazy& wykazy, TPostep& postep)
{
    postep.UstawTekst1(Tekst(u"AFmProgrUstawTek"_s, u"Odświeżanie bufora towarów"_s));
    TQORBuforTowarow* bufor = wykazy.PodajBuforTowarow();
    if (bufor == nullptr)
        return;
    TMacSetOfIntegers magazyny(100);
    TMacSetOfIntegers dozwolone(100);
    // False means that no warehouse selection is in force; a limited user then gets his whole
    // allowed set below.
    const bool wybrane = bufor->PodajMagazynyStanow(magazyny);
    if (wykazy.PodajMagazynyUzytkownika(&dozwolone)) {
        // A user limited to his warehouses never sums the stock of others.
        TMacSetOfIntegers nowe(100);
        for (int m : magazyny.Values())
            if (dozwolone.Contains(m))
                nowe.Add(m);
        // An empty intersection falls back to all the allowed warehouses. With 2 and 5 allowed, a
        // selection of 1 and 2 becomes 2, while a selection of 1 alone becomes 2 and 5.
        if (!wybrane || nowe.GetCount() == 0)
            nowe = dozwolone;
        // The buffer is given a set only when it differs from the one in force, so a selection
        // already within the user's limits is left alone.
        if (!wybrane || nowe.Values() != magazyny.Values())
            bufor->UstawMagazynyStanow(&nowe);
    }
    bufor->WczytajZmiany([&postep](int procent, const QString& tekst) {
        postep.UstawTekst2(tekst);
        postep.UstawProcent(procent);
        // The exception is the way out of WczytajZmiany when the user breaks off; it passes
        // through this function to the caller of the load.
        if (postep.CzyPrzerwac())
            throw EQORPrzerwanie();
    });
}

// Returns the warehouse part of the window title: the name for one warehouse, the count for
// several, and an empty text when there is no buffer or no selection.
QString MagazynyWTytule(TDmQORWDWykazy* wykazy, TDmQORWDBase::TModul<TDmQORMagazyn>& magazyn,
                        const TTekstyMagazynow& teksty)
{
    TMacSetOfIntegers magazyny(100);
    TQORBuforTowarow* bufor = wykazy->PodajBuforTowarow();
    const int n = bufor != nullptr && bufor->PodajMagazynyStanow(magazyny) ? magazyny.GetCount() : 0;
    if (n == 1) {
        // The module is created on first need and stays in the caller's holder, so later titles
        // reuse it.
        if (!magazyn) {
            magazyn = TDmQORWDBase::Utworz<TDmQORMagazyn>(nullptr, wykazy);
            magazyn->Nowy();
        }
        const int magId = magazyny.GetValues(0);
        // The record is read again only when the warehouse differs from the one held, which spares
        // a query at each change of title.
        if (magazyn->PodajId() != magId) {
            try {
                magazyn->Wczytaj(magId);
            } catch (const std::exception&) {
                // The title only tells the name; a warehouse gone from the database is no error to show here.
                magazyn->UstawNazwe(u"???"_s);
            }
        }
        return TekstMagazynow(teksty, teksty.Jeden, u" / mag: "_s) + magazyn->PodajNazwe();
    }
    if (n > 1)
        return TekstMagazynow(teksty, teksty.Wiele, u" / mag: "_s) + Magazyny(n, teksty);
    return {};
}

void ObrazekTowaru(const TKMQuery& wiersz, QString& obrazek, QString& nakladka)
{
    // Reads the query's current row, so the caller must have positioned it. Type 0 and any
    // unlisted number get the ordinary goods picture.
    switch (wiersz.FieldByName(u"TypTowaru"_s).GetAsInteger()) {
    case 1:
        obrazek = u"Opakowanie"_s;
        break;
    case 2:
        obrazek = u"Usluga"_s;
        break;
    case 3:
        obrazek = u"PrePaid"_s;
        break;
    default:
        obrazek = u"Towar"_s;
    }
    // The overlay is written only for an inactive row; for an active one the caller's value stays
    // as it was.
    if (wiersz.FieldByName(u"Aktywny"_s).GetAsInteger() == 0)
        nakladka = u"ElementUsuniety"_s;
}

int PozycjaSzukanegoTowaru(TDmQORListaTowarow& lista)
{
    // PozycjaOdnalezionego counts only if an item was asked for; otherwise -1 reports that there
    // is nothing to move to.
    const int pozycja = lista.IdDoOdnalezienia >= 0 ? lista.Warunki().PozycjaOdnalezionego : -1;
    // The request is used up by one reading, so a later reload does not jump back to the same
    // item.
    lista.IdDoOdnalezienia = -1;
    return pozycja;
}

} // namespace FmQORWykazTowarow_detail

namespace wt = FmQORWykazTowarow_detail;

void TFmQORWykazTowarow::WczytajDane(TPostep& postep)
{
    wt::OdswiezBuforTowarow(*PodajWykazy(), postep);
    // The tree is read only when it is shown, its list exists and that list reports itself out of
    // date.
    if (FPokazDrzewko && FListaAsortymentowDrzewka && FListaAsortymentowDrzewka->CzyOdswiezac()) {
        postep.UstawTekst1(wt::Tekst(u"AFmProgrUstawTek_00001"_s, u"Odświeżanie drzewka asortymentów"_s));
        FListaAsortymentowDrzewka->Wczytaj();
    }
    postep.UstawTekst1(wt::Tekst(u"AFmProgrUstawTek_00002"_s, u"Odświeżanie listy towarów"_s));
    TDmQORListaTowarow& lista = *PodajListeTowarow();
    // The list holds a bare pointer to the caller's progress window, so it has to be taken back on
    // both the normal and the failing path, or it could outlive the window.
    lista.UstawOknoPostepu(&postep);
    try {
        TFmQORWykazZwykly::WczytajDane(postep);
    } catch (...) {
        lista.UstawOknoPostepu(nullptr);
        // Passes on the original exception, a user's break included, once the pointer is cleared.
        throw;
    }
    lista.UstawOknoPostepu(nullptr);
}

void TFmQORWykazTowarow::UstawTytulOkna(bool wczytano)
{
    // Before a load there is no count and no parameter names to show, so only the plain caption is
    // set and the column headings are left alone.
    if (!wczytano) {
        setWindowTitle(wt::Tekst(u"Caption"_s, u"Towary"_s));
        return;
    }
    QString tytul;
    const int tryb = PodajTryb();
    if (tryb == TDmQORListaElementow::TrybPrzegladania)
        tytul = wt::Tekst(u"str"_s, u"Towary"_s);
    else if (tryb == TDmQORListaElementow::TrybWyboruJednego ||
             tryb == TDmQORListaElementow::TrybWyboruJednegoLubWszystkich)
        tytul = wt::Tekst(u"str_00001"_s, u"Wybierz towar"_s);
    else
        tytul = wt::Tekst(u"str_00002"_s, u"Wybierz towary"_s);
    tytul += wt::Tekst(u"str_00004"_s, u" / znaleziono: "_s) + QString::number(PodajListe()->PodajIlosc());
    tytul += wt::MagazynyWTytule(PodajWykazy(), FMagazyn);
    setWindowTitle(tytul);

    TMSections& sekcje = Header->GetSections();
    TDmQORListaTowarow& lista = *PodajListeTowarow();
    static const char* const IdyParametrow[] = {"STitle", "STitle_00001", "STitle_00002", "STitle_00003",
                                                "STitle_00004"};
    for (int i = 0; i < 5; ++i) {
        TMSection* s = sekcje.Find(u"WartParam"_s + QString::number(i + 1));
        // A layout need not contain each parameter column; the missing ones are skipped and the
        // others keep their own numbers.
        if (s == nullptr)
            continue;
        TDmQORParametr* parametr = lista.PodajParametrKolumny(i);
        // A parameter that is absent or still new has no name to show, so the heading becomes a
        // numbered placeholder, "<parametr 1>" for index 0.
        s->SetTitle(parametr == nullptr || parametr->CzyNowy()
                        ? wt::Tekst(QString::fromLatin1(IdyParametrow[i]), u"<parametr %1>"_s.arg(i + 1))
                        : parametr->PodajNazwe());
    }
    // The margin columns have two headings each, chosen by CenySpOdCenyZak.
    struct TTytulMarzy {
        const char* Pole;
        const char* Wlaczone;
        const char* Wylaczone;
    };
    static const TTytulMarzy marze[] = {
        {"Marza", "Marża det zał.%", "Marża zał.%"},       {"MarzaEf", "Marża det rz.%", "Marża rz.%"},
        {"HurtRabat", "Marża hurt zał.", "Rab hurt zał."}, {"HurtRabatEf", "Marża hurt rz.", "Rab hurt rz."},
        {"NocNarzut", "Marża noc zał.", "Narz noc zał."},  {"NocNarzutEf", "Marża noc rz.", "Narz noc rz."},
    };
    // Text identifiers run in pairs through the table: entry k, counted from 0, uses 2k when the
    // option is on and 2k+1 when it is off. Reordering the entries would therefore attach the
    // wrong texts.
    int numer = 0;
    for (const TTytulMarzy& m : marze) {
        // Both numbers are taken before the section is looked up, so a missing column does not
        // shift the identifiers of those after it.
        const int wlaczone = numer++;
        const int wylaczone = numer++;
        TMSection* s = sekcje.Find(QString::fromLatin1(m.Pole));
        if (s == nullptr)
            continue;
        const int id = lista.CenySpOdCenyZak ? wlaczone : wylaczone;
        // Identifier 0 has no suffix and the rest are padded to five digits: HurtRabat, the third
        // entry, gives "STitleTowaryWszystki_00004" with the option on and "_00005" with it off.
        const QString tekstId =
            id == 0 ? u"STitleTowaryWszystki"_s : u"STitleTowaryWszystki_%1"_s.arg(id, 5, 10, QChar(u'0'));
        s->SetTitle(wt::Tekst(tekstId, QString::fromUtf8(lista.CenySpOdCenyZak ? m.Wlaczone : m.Wylaczone)));
    }
}

// Builds the mask of column groups and returns true only if it differs from the one the list
// holds, in which case the new mask is stored.
bool TFmQORWykazTowarow::UstalKolumnyDanych()
{
    quint64 grupy = 0;
    const TMSections& sekcje = Header->GetSections();
    const bool centrala = PodajWykazy()->CzyCentrala(false);
    for (const wt::TGrupaKolumny& g : wt::GrupyKolumn) {
        const TMSection* s = sekcje.Find(QString::fromLatin1(g.Pole));
        bool wlacz = s != nullptr && s->GetVisible() &&
                     (g.Prawo == 0 || PodajListe()->PodajBazeDanych()->GetUprawnienia().Contains(g.Prawo));
        // At the centre CKU is requested even when its column is hidden; UsunElement looks for it
        // in the row to decide whether the shops' stock must be checked.
        if (g.Grupa == 3 && centrala)
            wlacz = true;
        // The 1 is widened before the shift because the group numbers go past 31, which a 32-bit
        // integer could not hold.
        if (wlacz)
            grupy |= quint64(1) << g.Grupa;
    }
    grupy |= quint64(1) << wt::GrupaZawsze;
    TDmQORListaTowarow& lista = *PodajListeTowarow();
    if (grupy == lista.KolumnyWyniku)
        return false;
    lista.KolumnyWyniku = grupy;
    return true;
}

bool TFmQORWykazTowarow::PodajObrazekWiersza(QString& obrazek, QString& nakladka, int ktory)
{
    // A row has a single picture, number 0; false for any other number tells the caller there is
    // none.
    if (ktory != 0)
        return false;
    wt::ObrazekTowaru(*PodajListe()->Query, obrazek, nakladka);
    return true;
}

// Returns 0 for an ordinary cell, 1 for a sale price on a row with old prices and 2 for a code
// cell in a list sorted by code. UstalKolory turns these numbers into colours.
int TFmQORWykazTowarow::PodajWyroznienieKomorki(int kolumna)
{
    const TMSections& sekcje = Header->GetSections();
    if (kolumna < 0 || kolumna >= sekcje.GetCount())
        return 0;
    const TMSection* s = sekcje.GetItem(kolumna);
    const TKMQuery& q = *PodajListe()->Query;
    if (s->HasName(u"CenaDet"_s) || s->HasName(u"CenaHurt"_s) || s->HasName(u"CenaDod"_s) ||
        s->HasName(u"CenaNoc"_s))
        return PodajListeTowarow()->CzyWierszMaStareCeny() ? 1 : 0;
    // KtoryKod must be both non-null and at least 0, since a null read as an integer could pass
    // for a real code number.
    if (s->HasName(u"Kod"_s) &&
        PodajListe()->PoleSortowania.trimmed().compare(u"Kod"_s, Qt::CaseInsensitive) == 0 &&
        q.FieldByName(u"KtoryKod"_s).GetAsInteger() >= 0 && !q.FieldByName(u"KtoryKod"_s).GetIsNull())
        return 2;
    return 0;
}

void TFmQORWykazTowarow::UstalKolory(int kolumna, int wiersz, QColor& tlo, QColor& tekst, bool zaznaczony)
{
    // The base sets both colours first; what follows replaces only the background, and only for
    // highlighted cells or rows, so the text colour stays the base's.
    TFmQORWykazZwykly::UstalKolory(kolumna, wiersz, tlo, tekst, zaznaczony);
    if (kolumna < 0 || kolumna >= Header->GetSections().GetCount())
        return;
    const TKMQuery& q = *PodajListe()->Query;
    // The grid marks the row it has the focus on with state 1; any other selected row draws the darker tone.
    const bool stan1 = zaznaczony && GrDane->hasFocus();
    // Picks one of three tones: an unselected row, a selected row while the grid has the focus,
    // and a selected row without it.
    auto kolor = [&](int zwykly, int wStanie1, int wInnym) {
        tlo = wt::Kolor(!zaznaczony ? zwykly : stan1 ? wStanie1 : wInnym);
    };
    const int wyroznienie = PodajWyroznienieKomorki(kolumna);
    // The two highlights share their first two tones and differ only in the third, so they look
    // alike until the row is selected in a grid without focus.
    if (wyroznienie == 1)
        kolor(14145527, 12566511, 5177471);
    else if (wyroznienie == 2)
        kolor(14145527, 12566511, 5197679);
    const bool ustawiono = wyroznienie != 0;
    // The row colour gives way to a cell highlight, so old prices and found codes remain visible
    // on such rows.
    if (!ustawiono && FMobilnyMagazynier) {
        bool liczba = false;
        // The field is text: empty or non-numeric content fails the conversion and, like "0",
        // leaves the row uncoloured.
        const int znak = q.FieldByName(u"TowarZTurnelo"_s).GetAsString().trimmed().toInt(&liczba);
        if (liczba && znak != 0)
            kolor(16765676, 16751572, 16751572);
    }
}

void TFmQORWykazTowarow::PodajWartoscKomorki(TQORDaneKolumnyTabeli& kolumna, QString& tekst, TDateTime& data,
                                             double& liczba, int& calkowita)
{
    // The base fills the value in first; the code below only corrects it for display and does not
    // touch the query.
    TFmQORWykazZwykly::PodajWartoscKomorki(kolumna, tekst, data, liczba, calkowita);
    TDmQORListaTowarow& lista = *PodajListeTowarow();
    const QString pole = kolumna.NazwaPola.trimmed();
    // NaN amounts are left out, as they cannot be turned into a fixed-point amount.
    if (lista.CenyBrutto && !std::isnan(liczba) &&
        wt::JestWsrod(pole, {u"CenaDet", u"CenaHurt", u"CenaDod", u"CenaNoc", u"MinCenaSp"})) {
        // Through the fixed-point amount, so 10.00 at 23 % is 12.30 and not 12.299999...
        const Currency netto = Currency::FromDouble(liczba);
        liczba = ObliczBrutto(lista.PodajStawkeVat(), netto).ToDouble();
    } else if (wt::JestWsrod(pole, {u"IloscZBlokada"})) {
        // Types other than 0 and 1 show a stock of 0, whatever number the base delivered.
        const int typ = lista.PodajTypTowaru();
        if (typ != 0 && typ != 1)
            liczba = 0;
    }
}

bool TFmQORWykazTowarow::CzyDaneKolumny(TMSection* sekcja, QString& tytul, int& typ, int& wyrownanie, int cel)
{
    // A column the base refuses stays refused, and none of the changes below are applied to it.
    if (!TFmQORWykazZwykly::CzyDaneKolumny(sekcja, tytul, typ, wyrownanie, cel))
        return false;
    struct TTytul {
        const char16_t* Pole;
        const char16_t* Id;
        const char16_t* Tekst;
    };
    static const TTytul tytuly[] = {
        {u"Skrot", u"ATytul_00001", u"Na kasie"},
        {u"CenaEw", u"ATytul_00002", u"Cena ew."},
        {u"CenaDet", u"ATytul_00003", u"Cena det."},
        {u"CenaHurt", u"ATytul_00004", u"Cena hurt."},
        {u"CenaDod", u"ATytul_00005", u"Cena dod."},
        {u"CenaNoc", u"ATytul_00006", u"Cena noc."},
        {u"Stawka", u"ATytul_00007", u"VAT %"},
        {u"IleWCalosci", u"TFmQORWyCzyDaneKATytul_00001", u"Ile kg/litr"},
        {u"IleWZgrzewce", nullptr, u"Ilość w opak. zbiorczym"},
    };
    for (const TTytul& t : tytuly)
        if (sekcja->HasName(QString::fromUtf16(t.Pole))) {
            // An entry without an identifier uses its built-in text directly instead of looking up
            // a translation.
            tytul = t.Id != nullptr ? wt::Tekst(QString::fromUtf16(t.Id), QString::fromUtf16(t.Tekst))
                                    : QString::fromUtf16(t.Tekst);
            break;
        }
    // Sets the data type for the columns named here; for the rest the base's choice in typ stands.
    const QString pole = sekcja->GetName().trimmed();
    if (wt::JestWsrod(pole, {u"TowId"}))
        typ = 1;
    else if (wt::JestWsrod(pole, {u"CenaEw", u"CenaDet", u"CenaHurt", u"CenaDod", u"CenaNoc", u"MinCenaSp"}))
        typ = 4;
    else if (wt::JestWsrod(pole, {u"Stawka"}))
        typ = 2;
    else if (wt::JestWsrod(pole, {u"Zmiana"}))
        typ = 7;
    else if (wt::JestWsrod(pole, {u"IloscZBlokada"}))
        typ = 3;
    return true;
}

bool TFmQORWykazTowarow::DaneDoWydruku(QString& tytul, QString& podtytul, QString& klucz)
{
    // The base call comes first because its title and subtitle are replaced below, while the key
    // it sets is kept.
    TFmQORWykazZwykly::DaneDoWydruku(tytul, podtytul, klucz);
    tytul = wt::Tekst(u"ATytul"_s, u"Lista towarów"_s);
    podtytul.clear();
    return true;
}

bool TFmQORWykazTowarow::CzyKolumnaSzukania(const QString& nazwaPola)
{
    // Only text columns are listed; prices, quantities and flags are not searched by typing.
    return wt::JestWsrod(nazwaPola.trimmed(), {u"Nazwa", u"Skrot", u"Kod", u"Indeks1", u"Indeks2", u"CKU",
                                               u"Opis1", u"Opis2", u"Opis3", u"Opis4", u"NazwaProducenta",
                                               u"Asortyment", u"Kategoria", u"ArtNazwa", u"KodCN"});
}

const SzukanieWKolumnie::TZnakiPomijane& TFmQORWykazTowarow::PodajZnakiPomijane()
{
    // The goods list's search skips no character, "-" included.
    static const SzukanieWKolumnie::TZnakiPomijane zadne;
    // Returned by reference, so the object has to be static to outlive the call.
    return zadne;
}

void TFmQORWykazTowarow::UstawSzukanyElement(int pierwszyKlucz, int id)
{
    // The id is remembered only when no first key is given, that is when it is negative; otherwise
    // -1 also drops any earlier request. PodajPozycjeSzukanego later reads and clears it.
    PodajListeTowarow()->IdDoOdnalezienia = pierwszyKlucz < 0 ? id : -1;
}

int TFmQORWykazTowarow::PodajPozycjeSzukanego()
{
    return wt::PozycjaSzukanegoTowaru(*PodajListeTowarow());
}

// --- adding, deleting, restoring ---------------------------------------------------------------------

bool TFmQORWykazTowarow::CzyDodawanieDostepne()
{
    // Goods cannot be added while the list is narrowed by supplier or by recipient; both filter
    // kinds must be 0.
    const TDmQORListaTowarow& lista = *PodajListeTowarow();
    return lista.PodajRodzajFiltraDostawcy() == 0 && lista.PodajRodzajFiltraOdbiorcy() == 0;
}

bool TFmQORWykazTowarow::CzyPrzywracanieDostepne()
{
    if (!CzyDodawanieDostepne())
        return false;
    const TDmQORListaTowarow& lista = *PodajListeTowarow();
    // A set of producers, when present, decides alone, and the single producer id is consulted
    // only without one. An empty set counts as no filter.
    if (const TMacSetOfIntegers* producenci = lista.PodajProducentow())
        return producenci->GetCount() == 0;
    return lista.PodajIdProducenta() < 0;
}

bool TFmQORWykazTowarow::CzyMoznaDodac()
{
    // The cheap refusals come first, so the shop's locks are read only when the base and the
    // central control permit adding.
    if (!TFmQORWykazZwykly::CzyMoznaDodac())
        return false;
    if (TQORKontrolaCentralna* kontrola = PodajWykazy()->PodajKontroleCentralna();
        kontrola && kontrola->ZarzTowK())
        return false;
    TDmQORListaTowarow& lista = *PodajListeTowarow();
    QString blokady;
    try {
        blokady = lista.PodajSpecjalneBlokadyWSklepie();
    } catch (const std::exception&) {
        // Unknown locks allow nothing: the read is tried again, and its error shown, when the user adds.
        return false;
    }
    // One of the two checks passing is enough to offer adding.
    return CzyWolnoBezZnacznikaNWTW(PodajWykazy(), blokady) ||
           CzyWolnoBezZnacznikaNWPR(PodajWykazy(), blokady);
}

// The argument is the state the row must have now, not the one wanted: deleting passes true,
// restoring false. A row already in the target state is refused.
bool TFmQORWykazTowarow::CzyMoznaZmienicAktywnosc(bool aktywny)
{
    // Both conditions must hold to refuse: data exchange with the centre and goods managed there.
    if (TQORKontrolaCentralna* kontrola = PodajWykazy()->PodajKontroleCentralna();
        kontrola && kontrola->CzyWymianaZCentrala() && kontrola->ZarzTowK())
        return false;
    if ((PodajListe()->Query->FieldByName(u"Aktywny"_s).GetAsInteger() != 0) != aktywny)
        return false;
    return PodajListe()->PodajBazeDanych()->GetUprawnienia().Contains(297);
}

bool TFmQORWykazTowarow::CzyMoznaUsunac()
{
    return TFmQORWykazZwykly::CzyMoznaUsunac() && CzyMoznaZmienicAktywnosc(true);
}

bool TFmQORWykazTowarow::CzyMoznaPrzywrocic()
{
    return TFmQORWykazZwykly::CzyMoznaPrzywrocic() && CzyMoznaZmienicAktywnosc(false);
}

// Asks the user, has the stock in the shops checked for goods of the chain, and only then hands
// the deletion to the base class. Returns false if the user declines.
bool TFmQORWykazTowarow::UsunElement()
{
    TDmQORListaTowarow& lista = *PodajListeTowarow();
    // The id is taken before the question and the same one serves both the rule lookup and the
    // stock check.
    const int id = lista.PodajId();
    QString pytanie;
    // The rules service is optional. Without it both texts stay empty and the user gets the plain
    // question with no warning.
    const std::shared_ptr<TRegulyLojalnosciowe>& reguly = TUslugiKartyTowaru::Biezace().Reguly;
    const QString a = reguly ? reguly->PodajRegulyZTowarem(PodajWykazy(), id, false) : QString();
    const QString b = reguly ? reguly->PodajRegulyZTowarem(PodajWykazy(), id, true) : QString();
    if (!a.isEmpty() || !b.isEmpty()) {
        // The two lists of rules are joined with a comma only if neither is empty: "A" and "B"
        // give "A, B", while "A" alone gets no trailing comma.
        pytanie =
            wt::Tekst(u"TFmQORWyUsunElemmsg_00003"_s,
                      u"UWAGA!!!\nUsuwany towar znajduje się przynajmniej na jednej aktywnej regule systemu "
                      u"lojalnościowego.\n"_s) +
            wt::Tekst(u"TFmQORWyUsunElemmsg_00004"_s,
                      u"Usunięcie tego towaru może spowodować problemy w działaniu reguł.\n"_s) +
            wt::Tekst(u"TFmQORWyUsunElemmsg_00005"_s, u"Reguły z tym towarem: "_s) + a +
            (!a.isEmpty() && !b.isEmpty() ? u", "_s : QString()) + b + u"\n\n"_s;
    }
    pytanie += wt::Tekst(u"ifmrYesTxToolsMsgBox"_s, u"Czy na pewno chcesz usunąć ten towar?"_s);
    // Only the answer 6 goes on; any other way of closing the box leaves the goods as they are.
    if (TxTools::MsgBox(pytanie, wt::Tekst(u"ifmrYesTxToolsMsgBox_00001"_s, u"Towary"_s), 292) != 6)
        return false;
    const TKMQuery& q = *lista.Query;
    const int typ = q.FieldByName(u"TypTowaru"_s).GetAsInteger();
    // The stock check concerns only types 0 and 1 deleted at the centre; the other types go
    // straight to the base.
    bool centralny = PodajWykazy()->CzyCentrala(false) && (typ == 0 || typ == 1);
    if (centralny) {
        // The list's rows need not carry the chain code: then the goods record tells it.
        QString cku;
        if (const TMField* pole = q.FindField(u"CKU"_s))
            cku = pole->GetAsString();
        else if (auto* towar = dynamic_cast<TDmQORTowar*>(lista.PodajElement()))
            cku = towar->PodajCKU();
        // A code of spaces counts as none, so such goods are treated as local and the shops are
        // not asked.
        centralny = !cku.trimmed().isEmpty();
    }
    if (centralny)
        PodBlokada([&] { SprawdzStanTowaruWSklepach(PodajWykazy(), id); });
    return TFmQORWykazZwykly::UsunElement();
}

bool TFmQORWykazTowarow::PrzywrocElement()
{
    // Asks first, as for deletion, but needs neither the loyalty rules nor the stock check.
    if (TxTools::MsgBox(
            wt::Tekst(u"ifmrYesTxToolsMsgBox_00002"_s, u"Czy na pewno chcesz przywrócić ten towar?"_s),
            wt::Tekst(u"ifmrYesTxToolsMsgBox_00003"_s, u"Towary"_s), 292) != 6)
        return false;
    return TFmQORWykazZwykly::PrzywrocElement();
}

bool TFmQORWykazTowarow::PrzygotujNowyElement(TDmQORElement* element)
{
    // The assortment's suggestions are applied before the base prepares the element, so the base
    // sees them already in place. Elements of another type pass through unchanged.
    if (auto* towar = dynamic_cast<TDmQORTowar*>(element))
        towar->ZastosujPodpowiedzAsortymentu();
    return TFmQORWykazZwykly::PrzygotujNowyElement(element);
}
