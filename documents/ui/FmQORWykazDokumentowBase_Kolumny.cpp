/*
 * Handles the columns of the document list window: which are offered and computed, how cells are
 * coloured, and what goes to print, export and search. The names of the header's sections double
 * as query field names, and that link holds the code together. Odswiez passes the visible columns
 * to the list before reloading it. An export or print pass starts with RozpocznijPrzewijanie,
 * which finds the settlement fields and computes the totals; PodajWartoscKomorki relies on both
 * for each cell, and ZakonczPrzewijanie closes the pass. Short queries in between tell the form
 * which filters the list offers.
 */
#include "documents/DmQORListaDokumentowBase.h"
#include "documents/ui/FmQORWykazDokumentowBase.h"
#include "framework/QORDaneKolumnyTabeli.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/ui/MHeader.h"

#include <QColor>
#include <cmath>
#include <exception>
#include <utility>

using namespace Qt::StringLiterals;

namespace FmQORWykazDokumentowBase_Kolumny_detail
{

// Looks up a window text by id and passes the default wording along; the ids must be plain
// Latin-1.
QString Tekst(const char* id, const char* domyslny)
{
    return TFmQORWykazDokumentowBase::TekstOkna(QString::fromLatin1(id), domyslny);
}

// The numbers under which the list computes the columns of the header's sections.
const std::pair<const char*, int> NumeryKolumn[] = {
    {"Autor", 1},
    {"Zmiana", 2},
    {"DataDod", 4},
    {"DataPom", 5},
    {"TerminPlat", 6},
    {"DoZaplaty", 7},
    {"Zaplacono", 8},
    {"Pozostalo", 9},
    {"DataPlat", 10},
    {"FormaPlat", 11},
    {"PrzychBrutto", 12},
    {"RozchBrutto", 13},
    {"Netto", 14},
    {"Brutto", 15},
    {"NettoDet", 16},
    {"BruttoDet", 17},
    {"NettoMag", 18},
    {"BruttoMag", 19},
    {"Razem", 20},
    {"Vat", 21},
    {"RabatProc", 22},
    {"RabatCalosciowy", 23},
    {"MarzaProc", 24},
    {"MarzaKwot", 25},
    {"NazwaKasy", 26},
    {"NumerKasy", 27},
    {"NazwaKontrahenta", 28},
    {"NIPKontrahenta", 29},
    {"Kasjer", 32},
    {"Kwota1", 33},
    {"Kwota2", 34},
    {"Kwota3", 35},
    {"Kwota4", 36},
    {"Kwota5", 37},
    {"Kwota6", 38},
    {"Kwota7", 39},
    {"Kwota8", 40},
    {"Kwota9", 41},
    {"Kwota10", 42},
    {"Kwota11", 43},
    {"Kwota12", 44},
    {"Gotowka", 45},
    {"NrFaktury", 46},
    {"DniDoZakRekl", 47},
    {"WIleDniZakRekl", 48},
    {"DokPow1", 49},
    {"DokPow2", 50},
    {"DokPow3", 51},
    {"SkrotKontrahenta", 52},
    {"NazwaMagazynu", 53},
    {"BankKontrahenta", 54},
    {"KontoKontrahenta", 55},
    {"Waluta", 56},
    {"NazwaPlatnika", 57},
    {"NIPPlatnika", 58},
    {"ZaplaconoPodatek", 63},
    {"PozostaloPodatek", 64},
    {"DoZaplatyPodatek", 65},
    {"PozostaloMinVATMPP", 66},
    {"NazwaMagazynPoczKon", 67},
    {"NazwaKontaBankowego", 69},
    {"NumerKontaBankowego", 70},
    {"NazwaBanku", 71},
    {"AdresBanku", 72},
};

// Columns that CzyKolumnaSzukania accepts by full name, ignoring case. The "Tekst" columns are
// recognised by their prefix instead and need no entry.
const char* const KolumnySzukania[] = {"Autor",
                                       "NrDok",
                                       "NazwaKasy",
                                       "NazwaKontrahenta",
                                       "SkrotKontrahenta",
                                       "CharakterKontrahenta",
                                       "NazwaMagazynu",
                                       "BankKontrahenta",
                                       "KontoKontrahenta",
                                       "NazwaKontaBankowego",
                                       "NumerKontaBankowego",
                                       "NazwaBanku",
                                       "AdresBanku"};

// Columns that CzyDaneKolumny reports as numeric. Only these go through its check for hidden
// amounts, so a column added here is covered by that check as well. Names must match the section
// names exactly, including case.
const char* const KolumnyLiczbowe[] = {"DoZaplaty",    "Zaplacono",    "Pozostalo",    "ZaplaconoNet",
                                       "PozostaloNet", "ZaplaconoVat", "PozostaloVat", "PrzychBrutto",
                                       "RozchBrutto",  "Netto",        "Brutto",       "NettoDet",
                                       "BruttoDet",    "NettoMag",     "BruttoMag",    "Vat",
                                       "Kwota1",       "Kwota2",       "Kwota3",       "Kwota4",
                                       "Kwota5",       "Kwota6",       "Kwota7",       "Kwota8",
                                       "Kwota9",       "Kwota10",      "RabatProc",    "RabatCalosciowy",
                                       "MarzaProc",    "MarzaKwot",    "Razem"};

// Colours are given as the platform's 0x00BBGGRR values.
QColor Kolor(unsigned bgr)
{
    // The lowest byte is red: 0xC7C7EF gives red EF, green C7 and blue C7, a pale red, and
    // 0x0000FF is pure red.
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

} // namespace FmQORWykazDokumentowBase_Kolumny_detail

namespace wk = FmQORWykazDokumentowBase_Kolumny_detail;

// Derives the three settlement columns from two captions supplied by the list: an empty caption
// means that the column is not offered. The remainder needs both amounts, so with only one caption
// set it is switched off and its own caption is empty.
void TFmQORWykazDokumentowBase::JakPokazacRozliczenia(bool& pokazDoZaplaty, bool& pokazZaplacono,
                                                      bool& pokazPozostalo, QString& doZaplaty,
                                                      QString& zaplacono, QString& pozostalo, bool& kolejnosc,
                                                      bool& aktywne)
{
    // Only the captions matter here; the returned flag tells whether the amounts change sign and
    // is used in PodajWartoscKomorki.
    PodajListeDokumentow().RozliczeniaKolumny(doZaplaty, zaplacono);
    pokazDoZaplaty = !doZaplaty.isEmpty();
    pokazZaplacono = !zaplacono.isEmpty();
    pokazPozostalo = pokazDoZaplaty && pokazZaplacono;
    pozostalo = pokazPozostalo ? wk::Tekst("Pozostalo", "Pozostało") : QString();
    kolejnosc = false;
    // The lists never ask for the settlement columns at start: they are offered and the user switches them
    // on.
    aktywne = false;
}

// Applies the rule of JakPokazacRozliczenia to the VAT part, with the list's separate VAT
// captions.
void TFmQORWykazDokumentowBase::JakPokazacRozliczeniaVAT(bool& pokazDoZaplaty, bool& pokazZaplacono,
                                                         bool& pokazPozostalo, QString& doZaplaty,
                                                         QString& zaplacono, QString& pozostalo,
                                                         bool& aktywne)
{
    PodajListeDokumentow().RozliczeniaKolumnyVAT(doZaplaty, zaplacono);
    pokazDoZaplaty = !doZaplaty.isEmpty();
    pokazZaplacono = !zaplacono.isEmpty();
    pokazPozostalo = pokazDoZaplaty && pokazZaplacono;
    pozostalo = pokazPozostalo ? wk::Tekst("PozostaloVAT", "Pozostało VAT") : QString();
    aktywne = false;
}

// The device kind is passed by reference straight to the list, which may change the caller's
// variable.
bool TFmQORWykazDokumentowBase::CzyKolumnyKasy(int& rodzajUrzadzenia)
{
    return PodajListeDokumentow().CzyKolumnyKasy(rodzajUrzadzenia);
}

bool TFmQORWykazDokumentowBase::CzyFiltrKasy(int& rodzajUrzadzenia)
{
    // Whether the documents have a device filter at all: one a caller fixed stays in view, disabled, so that
    // the user sees which device the list holds.
    return PodajListeDokumentow().CzyKasyDokumentow(rodzajUrzadzenia);
}

bool TFmQORWykazDokumentowBase::CzySklepowe()
{
    return PodajListeDokumentow().CzySklepowe();
}

bool TFmQORWykazDokumentowBase::CzyJestDataDod()
{
    return PodajListeDokumentow().CzyJestDataDod();
}

bool TFmQORWykazDokumentowBase::CzyJestDataPom()
{
    return PodajListeDokumentow().CzyJestDataPom();
}

bool TFmQORWykazDokumentowBase::CzyFiltrDrugiejOpcji()
{
    QString naglowek;
    int opcja = 0;
    // Passing nullptr for the lines asks only whether the filter exists; heading and option number
    // are required arguments whose values are dropped.
    return PodajListeDokumentow().GetFiltrA(naglowek, nullptr, opcja);
}

// True only for a filter B with a single value. One that admits several is left to
// CzyFiltrSkladnikow, so the combo box and the check-list are never offered together.
bool TFmQORWykazDokumentowBase::CzyFiltrOpcji()
{
    QString naglowek;
    int opcja = 0;
    TDmQORListaDokumentowBase& lista = PodajListeDokumentow();
    return lista.CzyFiltrB() && lista.GetFiltrB(naglowek, nullptr, opcja) && !CzyFiltrSkladnikow();
}

bool TFmQORWykazDokumentowBase::CzyFiltrSkladnikow()
{
    // A filter that admits several values at once is chosen as a check-list of the list's parts.
    QString naglowek;
    int opcja = 0;
    TDmQORListaDokumentowBase& lista = PodajListeDokumentow();
    return lista.CzyFiltrB() && lista.CzyFiltrBWielokrotny() && lista.GetFiltrB(naglowek, nullptr, opcja);
}

bool TFmQORWykazDokumentowBase::CzyFiltrFakturowania()
{
    return PodajListeDokumentow().CzyFiltrFakturowania();
}

bool TFmQORWykazDokumentowBase::CzyFiltrTowaru()
{
    return PodajListeDokumentow().CzyFiltrTowaru();
}

bool TFmQORWykazDokumentowBase::CzyFiltrFormyPlatnosci()
{
    // The payment form takes the device filter's place only where there is no device filter.
    int rodzaj = 1;
    // `rodzaj` serves only as the reference argument that the call requires.
    if (CzyFiltrKasy(rodzaj))
        return false;
    return PodajListeDokumentow().CzyFiltrFormyPlatnosci();
}

bool TFmQORWykazDokumentowBase::CzyPanelDodatkowy()
{
    // The list may ask for the extra line by itself, even with none of its filters offered.
    TDmQORListaDokumentowBase& lista = PodajListeDokumentow();
    // CzyFiltrA is the list's own request for the line and is separate from GetFiltrA, which
    // CzyFiltrDrugiejOpcji uses to ask whether the filter exists.
    return lista.CzyFiltrFakturowania() || lista.CzyFiltrA() || CzyFiltrKontaBankowego();
}

bool TFmQORWykazDokumentowBase::CzyFiltrKontaBankowego()
{
    return PodajListeDokumentow().CzyFiltrKontBankowych();
}

bool TFmQORWykazDokumentowBase::CzySumowacZaznaczone()
{
    return PodajListeDokumentow().CzySumyWTrybie(PodajTryb());
}

// Translates the active columns into the numbers by which the list knows them. The set has 73
// places, so the highest usable number is 72, which the table already reaches. A higher entry
// needs a larger set here, in the declaration and in the list, because bitset::set throws on a
// position out of range.
std::bitset<73> TFmQORWykazDokumentowBase::PodajWidoczneKolumny()
{
    std::bitset<73> kolumny;
    for (const auto& [nazwa, numer] : wk::NumeryKolumn)
        if (CzyKolumnaAktywna(QString::fromLatin1(nazwa)))
            kolumny.set(size_t(numer));
    return kolumny;
}

// Collects the active text columns: an active "Tekst17" adds 17. Numbers run from 1 to 254, and a
// text column outside that range would not be requested.
TQORZnaczeniaTekstu TFmQORWykazDokumentowBase::PodajWidoczneTeksty()
{
    TQORZnaczeniaTekstu teksty;
    for (int n = 1; n <= 254; ++n)
        if (CzyKolumnaAktywna(u"Tekst"_s + QString::number(n)))
            teksty.Dodaj(n);
    return teksty;
}

// Reloads the list for the columns now visible, then brings the totals and the window title up to
// date.
void TFmQORWykazDokumentowBase::Odswiez(bool flaga)
{
    TDmQORListaDokumentowBase& lista = PodajListeDokumentow();
    // Both sets must be in place before the base class reloads, otherwise the data would be
    // fetched for the columns of the previous refresh.
    lista.KolumnyZapytania = PodajWidoczneKolumny();
    lista.ZnaczeniaTekstow = PodajWidoczneTeksty();
    try {
        TFmQORWykazZwykly::Odswiez(flaga);
    } catch (...) {
        // A failed reload still refreshes the totals, so that they do not go on describing the
        // earlier contents. The bare `throw` then passes the original exception on to the caller.
        OdswiezSumy(true);
        throw;
    }
    // The framework shows a caller's title alone; here it stands in place of the mode's text.
    if (!lista.Tytul.isEmpty())
        UstawTytulOkna(true);
    OdswiezSumy(true);
}

// Before loading, the title is the plain window caption. Afterwards it is the caller's title or,
// if that is empty, the text of the mode, followed by the number of documents, as in " /
// znaleziono: 25".
void TFmQORWykazDokumentowBase::UstawTytulOkna(bool wczytano)
{
    if (!wczytano) {
        setWindowTitle(wk::Tekst("Caption", "Dokumenty"));
        return;
    }
    TDmQORListaDokumentowBase& lista = PodajListeDokumentow();
    QString tytul = lista.Tytul;
    if (tytul.isEmpty()) {
        tytul = TekstTrybu();
    }
    setWindowTitle(tytul + wk::Tekst("AZnaleziono", " / znaleziono: ") + QString::number(lista.PodajIlosc()));
}

// Picks the icons of a row: number 1 is the document itself, any other number the lock state.
// False means that there is no icon to draw.
bool TFmQORWykazDokumentowBase::PodajObrazekWiersza(QString& obrazek, QString& nakladka, int ktory)
{
    TKMQuery& q = *PodajListe()->Query;
    if (ktory == 1) {
        obrazek = u"Dokument"_s;
        // Only an explicit 0 marks the document as removed. A query without the field, or a null
        // value, leaves it unmarked.
        const TMField* aktywny = q.FindField(u"Aktywny"_s);
        nakladka = aktywny && !aktywny->GetIsNull() && aktywny->GetAsInteger() == 0 ? u"ElementUsuniety"_s
                                                                                    : QString();
        return true;
    }
    // The field is looked up only when the lock filter is offered, so without that filter the lock
    // icon is absent even if the query returns the field.
    const TMField* blokada = CzyFiltrBlokad() ? q.FindField(u"BlokadaDok"_s) : nullptr;
    if (!blokada)
        return false;
    nakladka.clear();
    if (blokada->GetIsNull()) {
        obrazek = u"BlokadaBrak"_s;
        return true;
    }
    bool liczba = false;
    // Null was handled above as "no lock". Of the remaining values, "5" gives the exclusive icon,
    // while "-1" and any text that is not an integer give the full lock icon.
    const int wartosc = blokada->GetAsString().trimmed().toInt(&liczba);
    obrazek = liczba && wartosc != -1 ? u"BlokadaWylacznosc"_s : u"BlokadaCalkowita"_s;
    return true;
}

void TFmQORWykazDokumentowBase::UstalKolory(int kolumna, int wiersz, QColor& tlo, QColor& tekst,
                                            bool zaznaczony)
{
    // The base class sets the usual colours first; the code below replaces them only in the two
    // complaint-deadline columns.
    TFmQORWykazZwykly::UstalKolory(kolumna, wiersz, tlo, tekst, zaznaczony);
    const QString pole = PodajPoleKolumny(kolumna);
    // A hidden or missing column has no field name, so its colours stay as the base class left
    // them.
    if (pole.isEmpty())
        return;
    TKMQuery& q = *PodajListe()->Query;
    // The warning background has a darker variant for selected rows.
    const QColor termin = wk::Kolor(zaznaczony ? 0x4F007F : 0xC7C7EF);
    if (pole == u"DniDoZakRekl"_s) {
        const TMField* dni = q.FindField(u"DniDoZakRekl"_s);
        if (!dni || dni->GetIsNull())
            return;
        // Below 0 the background changes; from 0 to 3 only the text turns red; from 4 up the cell
        // keeps its colours. So -1 is marked as overdue, and 2 as close to the deadline.
        if (dni->GetAsInteger() < 0)
            tlo = termin;
        else if (dni->GetAsInteger() <= 3)
            tekst = wk::Kolor(0x0000FF);
    } else if (pole == u"WIleDniZakRekl"_s) {
        const TMField* ile = q.FindField(u"WIleDniZakRekl"_s);
        const TMField* data = q.FindField(u"Data"_s);
        const TMField* dataDod = q.FindField(u"DataDod"_s);
        if (!ile || ile->GetIsNull() || !data || !dataDod)
            return;
        // Dropping the time of day before subtracting counts calendar days: 45000.75 to 45003.25
        // gives 3, where the plain difference would be 2.5. With a limit of 5 the cell is marked,
        // since 3 is less than 5; with a limit of 3 it is not.
        const double dni =
            std::floor(dataDod->GetAsDateTime().Value()) - std::floor(data->GetAsDateTime().Value());
        if (dni < ile->GetAsInteger())
            tlo = termin;
    }
}

bool TFmQORWykazDokumentowBase::DaneDoWydruku(QString& tytul, QString& podtytul, QString& klucz)
{
    // Called for the key, which is kept; title and subtitle are replaced below and the base result
    // is not used.
    TFmQORWykazZwykly::DaneDoWydruku(tytul, podtytul, klucz);
    tytul = wk::Tekst("ATytul", "Lista dokumentów");
    podtytul.clear();
    return true;
}

// Settles the data type under which a column is printed or exported. Title and alignment come from
// the base class, but its type is discarded, so a column not named here gets type 0.
bool TFmQORWykazDokumentowBase::CzyDaneKolumny(TMSection* sekcja, QString& tytul, int& typ, int& wyrownanie,
                                               int cel)
{
    TFmQORWykazZwykly::CzyDaneKolumny(sekcja, tytul, typ, wyrownanie, cel);
    const QString& nazwa = sekcja->GetName();
    typ = 0;
    if (nazwa == u"DokId"_s)
        typ = 1;
    else if (nazwa == u"Zmiana"_s)
        typ = 7;
    else
        for (const char* n : wk::KolumnyLiczbowe)
            if (nazwa == QLatin1String(n))
                typ = 4;
    // An amount the user may not see is shown empty; as a number it would print and export the value.
    TDmQORListaDokumentowBase& lista = PodajListeDokumentow();
    // This must come after the type has been chosen, because it turns a numeric column back into
    // type 0.
    if (typ == 4 && (lista.CzyKwotaUkryta(nazwa) || lista.CzyUkrycKwotePodatku(nazwa)))
        typ = 0;
    return true;
}

bool TFmQORWykazDokumentowBase::CzyDanePodsumowania(TMSection* sekcja, QString& tytul, int& typ,
                                                    int& wyrownanie, int cel)
{
    TFmQORWykazZwykly::CzyDanePodsumowania(sekcja, tytul, typ, wyrownanie, cel);
    QString suma;
    // A column has a summary cell only if the list can produce a total for it. The text itself is
    // not needed here; PodajWartoscKomorki fetches it when the cell is written.
    return PodajListeDokumentow().PodajTekstSumy(suma, sekcja->GetName(), false);
}

// Names of the visible sections in header order. RozpocznijPrzewijanie passes them on, so totals
// are computed for the columns on view.
QStringList TFmQORWykazDokumentowBase::PodajAktywneSekcje() const
{
    QStringList nazwy;
    const TMSections& sekcje = Header->GetSections();
    for (int i = 0; i < sekcje.GetCount(); ++i)
        if (sekcje.GetItem(i)->GetVisible())
            nazwy << sekcje.GetItem(i)->GetName();
    return nazwy;
}

// Maps a header index to the field name behind it; a missing or hidden section gives an empty
// name, which UstalKolory takes as "leave this cell alone".
QString TFmQORWykazDokumentowBase::PodajPoleKolumny(int kolumna) const
{
    const TMSection* s = Header->GetSections().GetItem(kolumna);
    return s && s->GetVisible() ? s->GetName() : QString();
}

// Prepares a pass over the rows. It has to run before PodajWartoscKomorki, which compares against
// the field pointers stored here.
bool TFmQORWykazDokumentowBase::RozpocznijPrzewijanie()
{
    const bool wynik = TFmQORWykazZwykly::RozpocznijPrzewijanie();
    TDmQORListaDokumentowBase& lista = PodajListeDokumentow();
    TKMQuery& q = *lista.Query;
    // FindField gives null when the query lacks the column, so these pointers may be null during
    // the pass.
    PoleDoZaplaty = q.FindField(u"DoZaplaty"_s);
    PoleZaplacono = q.FindField(u"Zaplacono"_s);
    PolePozostalo = q.FindField(u"Pozostalo"_s);
    // In selection mode the totals cover the selected documents; otherwise nullptr is passed and
    // no selection applies.
    ObliczSumyListy(PodajAktywneSekcje(), CzyTrybZaznaczania() ? &PodajZaznaczone() : nullptr);
    return wynik;
}

void TFmQORWykazDokumentowBase::ZakonczPrzewijanie()
{
    TFmQORWykazZwykly::ZakonczPrzewijanie();
    // The totals are refreshed only after the base class has ended its pass, because
    // RozpocznijPrzewijanie had computed them for that pass.
    OdswiezSumy(false);
}

void TFmQORWykazDokumentowBase::PodajWartoscKomorki(TQORDaneKolumnyTabeli& kolumna, QString& tekst,
                                                    TDateTime& data, double& liczba, int& calkowita)
{
    TFmQORWykazZwykly::PodajWartoscKomorki(kolumna, tekst, data, liczba, calkowita);
    TDmQORListaDokumentowBase& lista = PodajListeDokumentow();
    const QString podsumowanie = u"_Podsumowanie"_s;
    // A column without a data field can still be a summary cell, named after its column with a
    // suffix: "Netto_Podsumowanie" gives "Netto", whose total becomes the text. If there is no
    // suffix or no total, the base class's value stands.
    if (!kolumna.PoleDanych) {
        const int gdzie = kolumna.NazwaPola.indexOf(podsumowanie);
        if (gdzie < 0)
            return;
        const QString pole = QString(kolumna.NazwaPola).remove(gdzie, podsumowanie.size());
        QString suma;
        if (!pole.isEmpty() && lista.PodajTekstSumy(suma, pole, true))
            tekst = suma;
        return;
    }
    // The column's field is known to be non-null here, so a settlement pointer left null by
    // RozpocznijPrzewijanie cannot match by accident.
    if (kolumna.PoleDanych == PoleDoZaplaty || kolumna.PoleDanych == PoleZaplacono ||
        kolumna.PoleDanych == PolePozostalo) {
        QString doZaplaty, zaplacono;
        // The list shows these amounts with the opposite sign; the export gives what is shown.
        if (lista.RozliczeniaKolumny(doZaplaty, zaplacono))
            liczba = -liczba;
    }
}

bool TFmQORWykazDokumentowBase::CzyKolumnaSzukania(const QString& nazwaPola)
{
    // Any name beginning with "Tekst" qualifies, in any case, so "tekst12" does too; the number
    // after the prefix is not checked.
    if (nazwaPola.left(5).compare(u"Tekst"_s, Qt::CaseInsensitive) == 0)
        return true;
    for (const char* n : wk::KolumnySzukania)
        if (nazwaPola.compare(QLatin1String(n), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}
