/*
 * Turns a table defined by caller-supplied hooks into a printed document, a tab-separated text
 * file or an Excel sheet. PrzygotujKolumny lets the hooks define the columns, UstalKolumnyWydruku
 * copies them into the set that is output, and BudujPasmoTabeli turns that set into fields of one
 * reusable band. For printing, WczytajSzablon must load the other bands before BudujDokument
 * places the records. The three outputs share one rule: UstawWiersz selects a row first, then
 * PodajWartosc is asked for its cells, which TekstWartosci turns into text.
 */
#include "printing/DmQORWydrukTabeli.h"

#include "config/DmQORWDWykazy.h"
#include "exchange/DmQOREksportXls.h"
#include "framework/Kodowanie.h"
#include "framework/Liczby.h"
#include "framework/Postep.h"
#include "framework/QORDaneKolumnyTabeli.h"
#include "framework/QORKolumnaTabeli.h"
#include "framework/QORPrzerwanie.h"
#include "framework/StawkaVat.h"
#include "platform/korvel/Currency.h"
#include "platform/korvel/KatalogPracy.h"
#include "platform/korvel/LiczbaPozaZakresem.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MPrintDocument.h"
#include "platform/korvel/MPrintProject.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/dtTools.h"
#include "printing/KolumnyWartosci.h"
#include "printing/PasmoFirmy.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSettings>
#include <algorithm>
#include <cmath>

namespace DmQORWydrukTabeli_detail
{
const QString SekcjaTabeli = QStringLiteral("QorWyDok_DQorDrWy");

QString TekstTabeli(const char* id, const QString& domyslny)
{
    return TMLgTools::GetString(SekcjaTabeli, QLatin1String(id), domyslny);
}

// The rows of the table band, top to bottom, with their heights in units and in text lines.
struct TWierszTabeli {
    const char* Nazwa;
    int Wysokosc;
    int Linie;
};
// The constructor creates the rows from this list and DopasujWiersz goes back to it before each
// record. Frame rows have 0 text lines, so they take no line in text output.
constexpr TWierszTabeli WierszeTabeli[] = {{"RRamka1", 4, 0},  {"RNaglowek", 90, 2}, {"RRamka2", 4, 0},
                                           {"RLinia0", 42, 1}, {"RLinia1", 42, 1},   {"RBrakDanych", 42, 1},
                                           {"RRamka3", 3, 0},  {"RSuma", 42, 1}};
} // namespace DmQORWydrukTabeli_detail

using namespace DmQORWydrukTabeli_detail;

// A negative row count is taken as an empty table, so later loops and comparisons need not allow
// for it.
TDmQORWydrukTabeli::TDmQORWydrukTabeli(QObject* owner, TDmQORWDWykazy* wykazy, const QString& tytul,
                                       const QString& podtytul, const QString& nazwaPliku, int tryb,
                                       int liczbaWierszy, TZaczepyTabeli zaczepy)
    : TDmQORWDBase(owner, wykazy), Wykazy(wykazy), Zaczepy(std::move(zaczepy)), Tytul(tytul),
      Podtytul(podtytul), NazwaPliku(nazwaPliku), Tryb(tryb), LiczbaWierszy(std::max(0, liczbaWierszy))
{
    // A decimal point that is not exactly one character is kept as a null character, which matches
    // nothing in a formatted number, so TekstWartosci then leaves the point alone.
    const QString kropka = QLocale().decimalPoint();
    FKropkaDziesietna = kropka.size() == 1 ? kropka[0] : QChar();
    BTabela.SetTextCondensed(true);
    // The two edge columns stay outermost: BudujPasmoTabeli inserts the rest between them and
    // takes their 4 + 4 units and 1 + 1 characters off the available width.
    BTabela.AddColumn(QStringLiteral("ICPoczatek"), 4, 1);
    BTabela.AddColumn(QStringLiteral("ICKoniec"), 4, 1);
    for (const TWierszTabeli& w : WierszeTabeli)
        BTabela.AddRow(QLatin1String(w.Nazwa), w.Wysokosc).TextLines = w.Linie;
    for (const char* nazwa : {"SNaglowek", "SRekord", "SSumy"}) {
        TMPrintStyle& s = BTabela.AddStyle(QLatin1String(nazwa));
        s.SetFont(QStringLiteral("Arial"), QLatin1String(nazwa) == QLatin1String("SNaglowek") ? 9 : 8.25);
        s.SetMargin(1);
    }
    // The grey background sits in RLinia1 alone. BTabelaPlacement shows that row for every second
    // record of a page, and this is what makes the stripes.
    TMPrintField& tlo =
        BTabela.AddField(QStringLiteral("I_Tlo"), QStringLiteral("ICPoczatek"), QStringLiteral("RLinia1"));
    tlo.Fill = QColor(0xE0, 0xE0, 0xE0);
    tlo.Style = QStringLiteral("SRekord");
    tlo.VerticalAlignment = 1;
    TMPrintField& ramka = BTabela.AddField(QStringLiteral("I_RamkaNaglowka"), QStringLiteral("ICPoczatek"),
                                           QStringLiteral("RRamka1"));
    // The caption frame covers RRamka1, RNaglowek and RRamka2, which are shown and hidden
    // together.
    ramka.RowSpan = 3;
    ramka.Style = QStringLiteral("SNaglowek");
    for (int b = 0; b < 4; ++b)
        ramka.SetFrame(b, true);
    BTabela
        .AddField(QStringLiteral("I_RamkaKoniecStr"), QStringLiteral("ICPoczatek"), QStringLiteral("RRamka3"))
        .SetFrame(3, true);
}

TDmQORWydrukTabeli::~TDmQORWydrukTabeli() = default;

// Must come before the other preparation steps, which read the lists filled here. Everything is
// emptied first, so it can be repeated. DefiniujKolumny is a required hook and is called untested,
// while the one for extra columns may be missing. A failed Uzgodnij ends the job with
// EQORPrzerwanie.
void TDmQORWydrukTabeli::PrzygotujKolumny()
{
    DaneKolumn.Wyczysc();
    DaneDodatkowe.Wyczysc();
    Kolumny.Wyczysc();
    KolumnyZrodlowe.Wyczysc();
    KolumnyDodatkowe.Wyczysc();
    Zaczepy.DefiniujKolumny(DaneKolumn, KolumnyZrodlowe, Tryb);
    if (!KolumnyZrodlowe.Uzgodnij(DaneKolumn))
        throw EQORPrzerwanie();
    if (Zaczepy.DodajKolumnyDodatkowe)
        Zaczepy.DodajKolumnyDodatkowe(DaneDodatkowe, KolumnyDodatkowe);
}

void TDmQORWydrukTabeli::UstalKolumnyWydruku()
{
    Kolumny.Kopiuj(KolumnyZrodlowe);
}

// An optional hook gets to see each data item and each sum of the columns chosen for output, so it
// belongs after UstalKolumnyWydruku.
void TDmQORWydrukTabeli::PrzygotujWszystkieDane()
{
    if (!Zaczepy.PrzygotujDaneKolumny)
        return;
    for (int k = 0; k < Kolumny.PodajIlosc(); ++k) {
        TQORKolumnaTabeli* kolumna = Kolumny.PodajKolumne(k);
        for (int d = 0; d < kolumna->PodajIlosc(); ++d)
            Zaczepy.PrzygotujDaneKolumny(*kolumna->PodajDane(d));
        if (kolumna->Podsumowanie)
            Zaczepy.PrzygotujDaneKolumny(*kolumna->Podsumowanie);
    }
}

// Nothing here removes columns of an earlier call, so this is meant to run once for an object.
void TDmQORWydrukTabeli::BudujPasmoTabeli()
{
    const int n = Kolumny.PodajIlosc();
    // What is left for values after the n - 1 separators of 3 units and the two edges: four
    // columns give 1950 - 17 = 1933. In characters separators and edges take 1 each, so four
    // columns leave 130 - 5 = 125.
    const int W = 1950 - (3 * (n - 1) + 8);
    const int T = 130 - (n + 1);
    int sumaW = 0;
    int sumaT = 0;
    for (int i = 0; i < n; ++i) {
        TQORKolumnaTabeli* kolumna = Kolumny.PodajKolumne(i);
        const QString nazwa = QStringLiteral("IC%1").arg(i);
        if (i > 0) {
            const QString separator = QStringLiteral("ICS%1").arg(i);
            // Value column i lands at 2i + 1 with its separator just before it. For i = 1 the
            // separator goes in at 2, pushing the right edge on, and the value at 3: edge, IC0,
            // ICS1, IC1, edge.
            BTabela.InsertColumn(2 * i, separator, 3, 1);
            TMPrintField& linia =
                BTabela.AddField(separator + QStringLiteral("_R"), separator, QStringLiteral("RRamka1"));
            linia.RowSpan = 3;
            linia.Style = QStringLiteral("SNaglowek");
            // The left side of the separator draws the upright line between two captions; it spans
            // the three caption rows, not the data.
            linia.SetFrame(0, true);
        }
        // Widths are percentages of the space for values: 30 of 1933 gives 579. When the
        // percentages add up to more than 100, the later columns get what is left, down to zero;
        // when they add up to less, the rest stays unused.
        const int p = std::clamp(kolumna->Szerokosc, 0, 100);
        const int szer = std::min(std::max(0, W * p / 100), W - sumaW);
        const int znaki = std::min(std::max(0, T * p / 100), T - sumaT);
        sumaW += szer;
        sumaT += znaki;
        BTabela.InsertColumn(2 * i + 1, nazwa, szer, znaki);
        TMPrintField& naglowek =
            BTabela.AddField(nazwa + QStringLiteral("_N"), nazwa, QStringLiteral("RNaglowek"));
        naglowek.Style = QStringLiteral("SNaglowek");
        naglowek.Text = kolumna->TytulKolumny;
        naglowek.Alignment = 1;
        naglowek.WordWrap = true;
        for (int d = 0; d < kolumna->PodajIlosc(); ++d) {
            TQORDaneKolumnyTabeli* dane = kolumna->PodajDane(d);
            // The field spans RLinia0 and RLinia1, of which one is visible for a record, so a
            // single field serves both the plain and the shaded line.
            TMPrintField& pole =
                BTabela.AddField(nazwa + QStringLiteral("_D%1").arg(d), nazwa, QStringLiteral("RLinia0"));
            pole.RowSpan = 2;
            pole.Style = QStringLiteral("SRekord");
            pole.Alignment = WyrownanieRamy(dane->Wyrownanie);
            // Several items of a column share one cell, and just the last of them may wrap.
            pole.WordWrap = d == kolumna->PodajIlosc() - 1;
            // The placement event finds the field through this pointer. It is kept while more
            // fields are added, so it relies on the band not moving fields it already has.
            dane->PoleWydruku = &pole;
        }
        if (kolumna->Podsumowanie) {
            TMPrintField& pole =
                BTabela.AddField(nazwa + QStringLiteral("_S"), nazwa, QStringLiteral("RSuma"));
            pole.Style = QStringLiteral("SSumy");
            pole.Alignment = WyrownanieRamy(kolumna->Podsumowanie->Wyrownanie);
            pole.WordWrap = true;
            kolumna->Podsumowanie->PoleWydruku = &pole;
        }
    }
    // The framing fields stretch from the left edge to the right one.
    for (const char* nazwa : {"I_Tlo", "I_RamkaNaglowka", "I_RamkaKoniecStr"})
        BTabela.FieldByName(QLatin1String(nazwa)).ColumnSpan = BTabela.ColumnCount();
    // BudujDokument restores these widths before it fits them to a page, so they must be stored
    // once the last column is in.
    BTabela.StoreDefaultColumnWidths();
}

// Returns a directory ending in "/". With "/app", "Raporty" and a given file it is
// "/app/Raporty/PL/" when the file exists there, and otherwise "/app/Raporty/", without a check
// that the file is in that one.
QString TDmQORWydrukTabeli::PodajKatalogSzablonu(const QString& rodzaj, const QString& plik)
{
    QString katalog =
        Ustawienia::Instalacji()->value(QStringLiteral("Instalacja/Binaria")).toString().trimmed();
    // Without the setting the templates are those installed beside the program.
    if (katalog.isEmpty())
        katalog = QCoreApplication::applicationDirPath();
    if (!katalog.isEmpty() && !katalog.endsWith(QLatin1Char('/')))
        katalog += QLatin1Char('/');
    katalog += rodzaj + QLatin1Char('/');
    const QString jezyk = QStringLiteral("PL");
    if (QFile::exists(katalog + jezyk + QLatin1Char('/') + plik))
        return katalog + jezyk + QLatin1Char('/');
    return katalog;
}

void TDmQORWydrukTabeli::WczytajSzablon()
{
    TMPrintProject projekt;
    projekt.SetPath(PodajKatalogSzablonu(QStringLiteral("Raporty"), QStringLiteral("RZobNal.m5p")) +
                    QStringLiteral("RZobNal.m5p"));
    projekt.ReadBand(BFirma, QStringLiteral("Firma"), true);
    projekt.ReadBand(BTytul, QStringLiteral("Tytul"), true);
    projekt.ReadBand(BStrona, QStringLiteral("Strona"), true);
    // Missing fields are errors of the template, told before anything is built.
    for (const char* pole : {"Tytul", "Data", "ParNazwa", "ParWartosc"})
        BTytul.FieldByName(QLatin1String(pole));
    for (const char* pole : {"NrStrony", "LiczbaStron"})
        BStrona.FieldByName(QLatin1String(pole));
}

// The order matters: widths and events are set first, the footer's height is reserved before the
// rows are placed so that they leave room for it, and the page numbers come last, when the number
// of pages is known. The events keep a pointer to this object, so it must live as long as they can
// be called. Returns the number of pages.
int TDmQORWydrukTabeli::BudujDokument(TMPrintDocument& dokument, TPostep*)
{
    // Text output sets captions and sums apart by boldness; graphic output by the header frame and sum row.
    for (const char* styl : {"SNaglowek", "SSumy"})
        BTabela.FindStyle(QLatin1String(styl))->SetBold(dokument.TextMode());
    // Going back to the stored widths first keeps a second build for another page size from
    // scaling widths that were already scaled. Text output uses the character widths and needs no
    // fitting.
    if (!dokument.TextMode())
        for (TMPrintBand* pasmo : {&BFirma, &BTytul, &BTabela, &BStrona}) {
            pasmo->RestoreDefaultColumnWidths();
            pasmo->AdjustColumnsToNewWidth(dokument.GetPageWidth());
        }
    BFirma.OnPlacement = [this](TMPrintBand& b, TMPrintDocument&, const TMPrintPlacement&) {
        BFirmaPlacement(b);
    };
    BTytul.OnPlacement = [this](TMPrintBand& b, TMPrintDocument&, const TMPrintPlacement&) {
        BTytulPlacement(b);
    };
    BTabela.OnPlacement = [this](TMPrintBand& b, TMPrintDocument& d, const TMPrintPlacement& m) {
        BTabelaPlacement(b, m.Index, m.Count, m.PositionOnPage, m.LastOnPage, d.TextMode());
    };
    BStrona.OnModification = [this](TMPrintBand& b, TMPrintDocument& d, int, int) {
        BStronaModification(b, d);
    };
    dokument.SetFooterReserve(BStrona.GetTotalHeight(dokument.TextMode()));
    // An empty table still places one record, which carries the captions and the "no data" row.
    dokument.AddRecordsInOneColumnEx(BTabela, std::max(1, LiczbaWierszy),
                                     [this](TMPrintDocument& d, TMPrintPage& s) { UzupelnijStrone(d, s); });
    // The page's own number is set per page by the modification event, which sees each page's copy.
    BStrona.OnModification = [this](TMPrintBand& b, TMPrintDocument& d, int strona, int) {
        b.FieldByName(QStringLiteral("NrStrony"))
            .SetText(TekstTabeli("str", QStringLiteral("STRONA ")) + QString::number(strona + 1));
        BStronaModification(b, d);
    };
    dokument.CountAndModifyRecords(BStrona);
    return dokument.GetPageCount();
}

void TDmQORWydrukTabeli::UzupelnijStrone(TMPrintDocument& dokument, TMPrintPage& strona)
{
    // Company and title bands head the first page alone. Each has its texts filled in by its event
    // before it is added, and the order of adding is their order on the page.
    if (strona.GetPageIndex() == 0) {
        const TMPrintPlacement miejsce;
        if (BFirma.OnPlacement)
            BFirma.OnPlacement(BFirma, dokument, miejsce);
        strona.AddHeaderBandImage(BFirma);
        if (BTytul.OnPlacement)
            BTytul.OnPlacement(BTytul, dokument, miejsce);
        strona.AddHeaderBandImage(BTytul);
    }
}

void TDmQORWydrukTabeli::BFirmaPlacement(TMPrintBand& pasmo)
{
    WypelnijPasmoFirmy(Wykazy, pasmo, false, TekstTabeli("str_00003", QStringLiteral("NIP: ")),
                       TekstTabeli("str_00004", QStringLiteral("Tel: ")));
}

void TDmQORWydrukTabeli::BTytulPlacement(TMPrintBand& pasmo)
{
    pasmo.FieldByName(QStringLiteral("Tytul")).SetText(Tytul.trimmed());
    pasmo.FieldByName(QStringLiteral("Data")).SetText(Podtytul.trimmed());
    // The template has these two fields, but this table has no parameters: emptying them keeps the
    // template's own text off the page.
    pasmo.FieldByName(QStringLiteral("ParNazwa")).SetText(QString());
    pasmo.FieldByName(QStringLiteral("ParWartosc")).SetText(QString());
}

namespace DmQORWydrukTabeli_detail
{
// A line of the table grows to show every line of its texts; the band is reused, so each record starts
// again from the row's own height.
void DopasujWiersz(TMPrintBand& pasmo, const char* nazwa, const std::vector<TMPrintField*>& pola, bool tekst)
{
    // A record with a text of 84 units raises RLinia0 from 42 to 84, and the next record starts
    // from 42 again. Both measures are reset, but just the one of the current output grows.
    TMPrintRow& wiersz = pasmo.RowByName(QLatin1String(nazwa));
    for (const TWierszTabeli& w : WierszeTabeli)
        if (qstrcmp(w.Nazwa, nazwa) == 0) {
            wiersz.Height = w.Wysokosc;
            wiersz.TextLines = w.Linie;
        }
    int& wysokosc = tekst ? wiersz.TextLines : wiersz.Height;
    for (const TMPrintField* pole : pola)
        wysokosc = std::max(wysokosc, TMPrintRow::FieldHeight(pasmo, *pole, tekst));
}
} // namespace DmQORWydrukTabeli_detail

// Runs for every record placed and decides which rows of the shared band it shows. k is the
// record's index, c the number of records, q its position on the page and e whether it is the last
// one there. For an empty table k is 0 and c is 1: dane is false, so the captions, the "no data"
// row and the sum row appear without a data line.
void TDmQORWydrukTabeli::BTabelaPlacement(TMPrintBand& pasmo, int k, int c, int q, bool e, bool tekst)
{
    const bool dane = k >= 0 && k < LiczbaWierszy;
    const bool naglowek = q == 0;
    pasmo.RowByName(QStringLiteral("RRamka1")).SetVisible(naglowek);
    pasmo.RowByName(QStringLiteral("RNaglowek")).SetVisible(naglowek);
    pasmo.RowByName(QStringLiteral("RRamka2")).SetVisible(naglowek);
    // Shading goes by the position on the page, not by the record, so each page begins with a
    // plain line.
    pasmo.RowByName(QStringLiteral("RLinia0")).SetVisible(dane && q % 2 == 0);
    pasmo.RowByName(QStringLiteral("RLinia1")).SetVisible(dane && q % 2 == 1);
    pasmo.RowByName(QStringLiteral("RBrakDanych")).SetVisible(LiczbaWierszy <= 0);
    pasmo.RowByName(QStringLiteral("RRamka3")).SetVisible(e);
    // True for the last record of the table: with 50 records that is k = 49. The sum row is part
    // of that record and stays on its page.
    const bool suma = c == k + 1;
    pasmo.RowByName(QStringLiteral("RSuma")).SetVisible(suma);
    std::vector<TMPrintField*> pola;
    if (dane) {
        // The hooks work on a current row, so it has to be selected before any value is read.
        Zaczepy.UstawWiersz(k);
        for (int i = 0; i < Kolumny.PodajIlosc(); ++i) {
            TQORKolumnaTabeli* kolumna = Kolumny.PodajKolumne(i);
            for (int d = 0; d < kolumna->PodajIlosc(); ++d)
                if (TQORDaneKolumnyTabeli* w = kolumna->PodajDane(d); w->PoleWydruku) {
                    w->PoleWydruku->SetText(PodajTekstWartosci(*w));
                    pola.push_back(w->PoleWydruku);
                }
        }
        // Measured after all texts are set, and for the visible one of the two lines.
        DopasujWiersz(pasmo, q % 2 == 0 ? "RLinia0" : "RLinia1", pola, tekst);
    }
    if (suma) {
        pola.clear();
        for (int i = 0; i < Kolumny.PodajIlosc(); ++i)
            if (TQORDaneKolumnyTabeli* s = Kolumny.PodajKolumne(i)->Podsumowanie.get(); s && s->PoleWydruku) {
                s->PoleWydruku->SetText(PodajTekstWartosci(*s));
                pola.push_back(s->PoleWydruku);
            }
        DopasujWiersz(pasmo, "RSuma", pola, tekst);
    }
}

// The total is right once the rows are placed, which is why the page bands are counted after them.
void TDmQORWydrukTabeli::BStronaModification(TMPrintBand& pasmo, TMPrintDocument& dokument)
{
    pasmo.FieldByName(QStringLiteral("LiczbaStron"))
        .SetText(TekstTabeli("str_00005", QStringLiteral("WSZYSTKICH STRON ")) +
                 QString::number(dokument.GetPageCount()));
}

namespace DmQORWydrukTabeli_detail
{
// The type decides which of the passed values is read: 1 and 2 take the integer, 3 and 4 the
// floating number, 5 to 7 the date, and the others the text. The remaining values are ignored, so
// callers may leave them at their defaults.
QString TekstWartosci(int typ, const QString& tekst, int calkowita, double liczba, TDateTime data, int tryb,
                      QChar kropka)
{
    QString wynik;
    switch (typ) {
    case 0:
        wynik = tekst;
        break;
    case 1:
        wynik = QString::number(calkowita);
        break;
    case 2:
        // The rate is passed as a 16-bit integer, so larger values do not survive the conversion.
        wynik = FormatujStawkeVat(qint16(calkowita), true);
        break;
    case 3:
    case 4:
        // Not a number: a cell the list could not show either.
        if (std::isnan(liczba))
            wynik = TLiczbaPozaZakresem::Napis();
        else if (typ == 3)
            wynik = FormatujLiczbeGrupujac(true, 3, Currency::FromDouble(liczba));
        else
            wynik = FormatujKwote(true, Currency::FromDouble(liczba));
        break;
    case 5:
        wynik = TdtTools::ToString(data, TdtTools::dtfDate);
        break;
    case 6:
        wynik = TdtTools::ToString(data, TdtTools::dtfDateTime);
        break;
    case 7:
        wynik = TdtTools::ToString(data, TdtTools::dtfTime);
        break;
    default:
        wynik = tekst;
    }
    // Modes 2 and 3 write tab-separated files. With "." as the decimal point "1,234.50" becomes "1
    // 234,50". In mode 3 a leading quote is put before texts alone, so a negative amount stays a
    // number.
    if (tryb == 2 || tryb == 3) {
        // A grouping comma would read as the decimal one: it becomes a blank; tabs and line breaks would
        // split the cell. One pass, and none for a cell that has nothing to change.
        const bool liczba = typ == 3 || typ == 4;
        // In this block liczba is the flag for numeric types and hides the parameter of the same
        // name.
        const auto zmieniany = [&](QChar z) {
            return z == QLatin1Char('\t') || z == QLatin1Char('\r') || z == QLatin1Char('\n') ||
                   (liczba && (z == kropka || z == QLatin1Char(',')));
        };
        // The decimal point is tested before the comma, and each character is changed once. Two
        // separate replacements could turn the comma just made from the point into a blank.
        if (std::any_of(wynik.cbegin(), wynik.cend(), zmieniany))
            for (QChar& z : wynik)
                z = liczba && z == kropka                    ? QLatin1Char(',')
                    : liczba && z == u','                    ? QLatin1Char(' ')
                    : z == u'\t' || z == u'\r' || z == u'\n' ? QLatin1Char(' ')
                                                             : z;
        // The office program reads the file as a sheet: a text never runs there as a formula.
        if (tryb == 3 && (typ == 0 || typ > 7) && !wynik.isEmpty() &&
            QStringLiteral("=+-@").contains(wynik[0]))
            wynik.prepend(QLatin1Char('\''));
    }
    return wynik;
}
} // namespace DmQORWydrukTabeli_detail

// The outputs start from empty and zero for each cell, so a hook that fills just the one its type
// needs leaves nothing behind from another cell.
QString TDmQORWydrukTabeli::PodajTekstWartosci(TQORDaneKolumnyTabeli& dane)
{
    QString tekst;
    int calkowita = 0;
    double liczba = 0;
    TDateTime data;
    Zaczepy.PodajWartosc(dane, tekst, calkowita, liczba, data);
    return TekstWartosci(dane.Typ, tekst, calkowita, liczba, data, Tryb, FKropkaDziesietna);
}

QString TDmQORWydrukTabeli::PodajTekstWartosciDodatkowej(TQORDaneKolumnyTabeli& dane, int kolumna, int wiersz)
{
    QString tekst;
    int calkowita = 0;
    double liczba = 0;
    TDateTime data;
    // Without the hook the defaults are formatted: a text cell is empty, an integer cell shows 0.
    if (Zaczepy.PodajWartoscDodatkowa)
        Zaczepy.PodajWartoscDodatkowa(dane, kolumna, wiersz, tekst, calkowita, liczba, data);
    return TekstWartosci(dane.Typ, tekst, calkowita, liczba, data, Tryb, FKropkaDziesietna);
}

// Writes the title, the captions, the rows and the sums, one line each, to a file that must
// already be open for writing. Bytes are collected in a buffer and written in large blocks, and a
// short write raises an exception.
void TDmQORWydrukTabeli::EksportujDoPlikuTxt(QFile& plik, const QString& sciezka, TPostep* postep)
{
    if (postep)
        postep->UstawTekst1(
            Tryb == 3 ? TekstTabeli("TDmQORWyEksportustr_00001", QStringLiteral("Trwa eksport do OpenOffice"))
                      : TekstTabeli("TDmQORWyEksportustr", QStringLiteral("Trwa eksport do pliku txt")));
    QByteArray bufor;
    // The buffer is checked at line ends, so it can run past 64 KiB by the length of a line; the
    // extra room avoids growing it for usual lines.
    bufor.reserve((1 << 16) + 4096);
    // A text of plain ASCII is the same in the code page: no round trip through UTF-8.
    const auto dopisz = [&](const QString& tekst) {
        // A null character counts as not ASCII here and goes through the conversion with the rest
        // of its text.
        const bool ascii = std::all_of(tekst.cbegin(), tekst.cend(),
                                       [](QChar z) { return z.unicode() > 0 && z.unicode() < 0x80; });
        if (!ascii) {
            bufor += Kodowanie::Utf8NaAnsi(tekst.toUtf8());
            return;
        }
        const qsizetype od = bufor.size();
        bufor.resize(od + tekst.size());
        // The pointer is taken after resize, which may move the buffer to another place.
        char* cel = bufor.data() + od;
        for (QChar z : tekst)
            *cel++ = char(z.unicode());
    };
    const auto koniecLinii = [&] {
        bufor += "\r\n";
        if (bufor.size() > (1 << 16)) {
            if (plik.write(bufor) != bufor.size())
                throw EMException(QStringLiteral("Błąd zapisu pliku \"%1\".").arg(sciezka));
            bufor.clear();
        }
    };
    const auto linia = [&](const QString& tekst) {
        dopisz(tekst);
        koniecLinii();
    };
    QString tytul = Tytul.trimmed();
    if (!Podtytul.trimmed().isEmpty())
        tytul += QStringLiteral(" / ") + Podtytul.trimmed();
    linia(tytul);
    QStringList naglowki;
    for (int k = 0; k < Kolumny.PodajIlosc(); ++k)
        naglowki << Kolumny.PodajKolumne(k)->TytulKolumny;
    for (int k = 0; k < KolumnyDodatkowe.PodajIlosc(); ++k)
        naglowki << KolumnyDodatkowe.PodajKolumne(k)->TytulKolumny;
    linia(naglowki.join(QLatin1Char('\t')));
    for (int r = 0; r < LiczbaWierszy; ++r) {
        // The user's interruption is looked at every 1000 rows, starting with row 0, to keep the
        // check cheap. The file is closed before it is deleted, because an open file cannot be
        // removed on Windows.
        if (r % 1000 == 0 && postep) {
            if (postep->CzyPrzerwac()) {
                plik.close();
                TKatalogPracy::UsunPlik(sciezka);
                throw EQORPrzerwanie();
            }
            postep->UstawTekst2(QStringLiteral("%1 / %2").arg(r).arg(LiczbaWierszy));
        }
        Zaczepy.UstawWiersz(r);
        int komorek = 0;
        // Cells go straight into the bytes of the file: a row is never put together as text first.
        const auto dodaj = [&](const QString& tekst) {
            // A tab goes before each cell except the first, so three cells have two tabs and the
            // line does not end in one.
            if (komorek++ > 0)
                bufor += '\t';
            dopisz(tekst);
        };
        // A column's first data item is the one exported, and it is taken without a test, so each
        // main column needs at least one.
        for (int k = 0; k < Kolumny.PodajIlosc(); ++k)
            dodaj(PodajTekstWartosci(*Kolumny.PodajKolumne(k)->PodajDane(0)));
        for (int k = 0; k < KolumnyDodatkowe.PodajIlosc(); ++k)
            // An extra column without an entry keeps its empty cell, so that the cells after it stay
            // under their captions.
            if (TQORKolumnaTabeli* dodatkowa = KolumnyDodatkowe.PodajKolumne(k); dodatkowa->PodajIlosc() > 0)
                dodaj(PodajTekstWartosciDodatkowej(*dodatkowa->PodajDane(0), k, r));
            else
                dodaj(QString());
        koniecLinii();
    }
    // The line is written even when no column has a sum, and then it holds just tabs. Extra
    // columns have no cell in it.
    QStringList sumy;
    for (int k = 0; k < Kolumny.PodajIlosc(); ++k) {
        TQORDaneKolumnyTabeli* s = Kolumny.PodajKolumne(k)->Podsumowanie.get();
        sumy << (s ? PodajTekstWartosci(*s) : QString());
    }
    linia(sumy.join(QLatin1Char('\t')));
    // Writes what is left below the block size. The flush is part of the test, so an error that
    // shows up when Qt passes its own buffer on is reported too.
    if (plik.write(bufor) != bufor.size() || !plik.flush())
        throw EMException(QStringLiteral("Błąd zapisu pliku \"%1\".").arg(sciezka));
}

// Gives the address of a cell laid out as in EksportujDoPlikuXls, where column A stays empty and
// captions are in row 2. Column 0 is B, 24 is Z, 25 is AA and 51 is BA; two letters reach up to
// column 700, ZZ. Row 0 is sheet row 3, and a negative row means the caption row.
QString TDmQORWydrukTabeli::PodajAdresKomorki(int kolumna, int wiersz)
{
    QString litery;
    if (kolumna <= 24)
        litery = QChar(QLatin1Char(char('A' + kolumna + 1)));
    else
        litery = QString(QChar(QLatin1Char(char('A' + (kolumna - 25) / 26)))) +
                 QChar(QLatin1Char(char('A' + (kolumna - 25) % 26)));
    return litery + QString::number(wiersz < 0 ? 2 : wiersz + 3);
}

void TDmQORWydrukTabeli::EksportujDoPlikuXls(TDmQOREksportXls& xls, int formatXlsx, int stronaKodowa,
                                             TPostep* postep)
{
    // The code page conversion is applied to captions and text cells; formatted numbers and dates
    // go to the writer as they are.
    const auto wStronie = [stronaKodowa](const QString& t) {
        return Kodowanie::TekstWStronieKodowej(t, stronaKodowa);
    };
    if (postep)
        postep->UstawTekst1(
            TekstTabeli("EksportuAFmProgrUstawTek_00001", QStringLiteral("Trwa eksport do pliku Excel")));
    xls.NowySkoroszyt(1, formatXlsx);
    QString nazwa = Tytul.trimmed();
    if (!Podtytul.trimmed().isEmpty())
        nazwa += QStringLiteral(" / ") + Podtytul.trimmed();
    // A sheet needs some name, so an empty title is replaced by a default ending in 1.
    if (nazwa.isEmpty())
        nazwa = TekstTabeli("WyEksportuexpXlsNazwaArk", QStringLiteral("Arkusz_")) + QLatin1Char('1');
    xls.UstawNazweArkusza(1, nazwa);
    xls.UstawArkusz(1);
    const int n = Kolumny.PodajIlosc();
    // Captions start at row 2, column 2. Extra columns follow the main ones: with four main
    // columns the first extra one is in column 6.
    for (int i = 0; i < n; ++i)
        xls.UstawKomorke(2, 2 + i, wStronie(Kolumny.PodajKolumne(i)->TytulKolumny), 3, true);
    for (int j = 0; j < KolumnyDodatkowe.PodajIlosc(); ++j)
        xls.UstawKomorke(2, 2 + n + j, wStronie(KolumnyDodatkowe.PodajKolumne(j)->TytulKolumny), 3, true);
    bool jestSuma = false;
    for (int i = 0; i < n; ++i)
        jestSuma = jestSuma || Kolumny.PodajKolumne(i)->Podsumowanie != nullptr;
    // One more turn of the row loop stands for the sums, and it is added when at least one column
    // has them.
    const int wierszy = LiczbaWierszy + (jestSuma ? 1 : 0);
    // The outputs are not cleared between cells, as the callers have always seen them.
    QString tekst;
    int calkowita = 0;
    double liczba = 0;
    TDateTime data;
    // The writer's kind of each value kind: dates and times keep their text except the time of day.
    constexpr int RodzajeKomorek[] = {3, 7, 6, 2, 2, 4, 8, 5};
    const auto komorka = [&](int wiersz, int kolumna, int typ, bool suma) {
        // A number that is NaN is written as a text, since it has no value to store. This flag
        // also protects the table of kinds: it is indexed just for types 1 to 7.
        const bool tekstowa = typ <= 0 || typ > 7 || ((typ == 3 || typ == 4) && std::isnan(liczba));
        const QString wartosc =
            typ == 4 && suma && !tekst.isEmpty()
                ? tekst
                : TekstWartosci(typ, tekst, calkowita, liczba, data, Tryb, FKropkaDziesietna);
        xls.UstawKomorke(wiersz, kolumna, tekstowa ? wStronie(wartosc) : wartosc,
                         tekstowa ? 3 : RodzajeKomorek[typ]);
    };
    for (int k = 0; k < wierszy; ++k) {
        // An interruption leaves by exception; the workbook is not closed or deleted here, so that
        // is up to the caller.
        if (k % 1000 == 0 && postep) {
            if (postep->CzyPrzerwac())
                throw EQORPrzerwanie();
            postep->UstawTekst2(QStringLiteral("%1 / %2").arg(k).arg(LiczbaWierszy));
        }
        // With 10 rows the sum turn is k = 10 and goes to sheet row 13, right under the data. No
        // row is selected for it.
        const bool suma = k == LiczbaWierszy;
        if (!suma)
            Zaczepy.UstawWiersz(k);
        for (int i = 0; i < n; ++i) {
            TQORKolumnaTabeli* kolumna = Kolumny.PodajKolumne(i);
            TQORDaneKolumnyTabeli* dane = suma ? kolumna->Podsumowanie.get() : kolumna->PodajDane(0);
            // A column without a sum leaves its cell in the sum row unwritten, and the columns
            // after it keep their places.
            if (!dane)
                continue;
            Zaczepy.PodajWartosc(*dane, tekst, calkowita, liczba, data);
            komorka(k + 3, 2 + i, dane->Typ, suma);
        }
        if (suma)
            continue;
        for (int j = 0; j < KolumnyDodatkowe.PodajIlosc(); ++j) {
            TQORKolumnaTabeli* dodatkowa = KolumnyDodatkowe.PodajKolumne(j);
            // Without an item or without the hook the cell stays unwritten; its column number
            // comes from j, so the following cells still match their captions.
            if (dodatkowa->PodajIlosc() == 0 || !Zaczepy.PodajWartoscDodatkowa)
                continue;
            Zaczepy.PodajWartoscDodatkowa(*dodatkowa->PodajDane(0), j, k, tekst, calkowita, liczba, data);
            komorka(k + 3, 2 + n + j, dodatkowa->PodajDane(0)->Typ, false);
        }
    }
}
