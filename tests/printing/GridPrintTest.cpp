/*
 * Checks how TDmQORGridPrint turns tables, caller bands and switches into print-outs, reports and
 * documents, in graphic and text output and as PDF files. Tables made by Tabela carry their own
 * column and row in each cell, so a placed text tells where it came from. The usual path is to put
 * table pointers in Tabele, set the mode switches, call Przygotuj and then build into a
 * TMPrintDocument whose pages, records and fields are read back. Several tests skip that path and
 * call a single step on a copy of a model band. The tree cell tests draw without a document, onto
 * a recording paint device or an image.
 */
#include "config/DmQORWDWykazy.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/MPrintDocument.h"
#include "platform/korvel/MPrintProject.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "printing/DmQORGridPrint.h"
#include "printing/KolumnyWartosci.h"
#include "printing/QORDaneDoWydruku.h"
#include "printing/QORDokumentDoWydruku.h"
#include "printing/QORRaportDoWydruku.h"
#include "printing/WydrukDynamiczny.h"
#include "printing/ui/UslugiWydrukow.h"
#include "tests/printing/DrukarkaTest.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace
{
// A table of n rows with the given columns "C_0", "C_1", ...; cell (k, w) reads "k:w".
std::unique_ptr<TQORDaneDoWydruku> Tabela(int wiersze, std::vector<int> szerokosci,
                                          bool zawijanaPierwsza = false)
{
    // Column descriptions go in first, one for each width, then the texts are set row by row. The
    // order of the widths is the order of the columns, so index k in the name, the title and the
    // cell text all agree.
    auto t = std::make_unique<TQORDaneDoWydruku>();
    DfGrPrintRec opis;
    for (size_t k = 0; k < szerokosci.size(); ++k) {
        // One record is reused for all columns, so it is put back to its defaults before each is
        // filled. The buffer keeps its own copy, which is why changing the record afterwards does
        // no harm.
        opis.UstawDomyslne();
        opis.Nazwa = QStringLiteral("C_%1").arg(k);
        opis.Tytul = QStringLiteral("Kolumna %1").arg(k);
        opis.Szerokosc = szerokosci[k];
        opis.ZawijajWartosc = zawijanaPierwsza && k == 0;
        t->Kolumny.Dodaj(opis);
    }
    for (int w = 0; w < wiersze; ++w) {
        // The column comes before the row in the call and in the text: in Tabela(4, {300, 300})
        // the cell of the second column and third row reads "1:2".
        for (size_t k = 0; k < szerokosci.size(); ++k)
            t->UstawTekst(int(k), w, QStringLiteral("%1:%2").arg(k).arg(w));
        // The row count is raised by hand after the row's cells are set, so the builder sees as
        // many rows as were filled.
        ++t->LiczbaWierszy;
    }
    return t;
}

// A band of a caller's own: one field that reads the band's name.
TMPrintBand Pasmo(const QString& nazwa)
{
    TMPrintBand b(nazwa);
    b.AddColumn(QStringLiteral("K"), 1000, 50);
    b.AddRow(QStringLiteral("W"), 40);
    // The field is tied to its column and row by name, so "K" and "W" must match the names added
    // just above. Printing the band's own name lets a test find the band by its text, as the PDF
    // test does.
    b.AddField(QStringLiteral("Tekst"), QStringLiteral("K"), QStringLiteral("W")).SetText(nazwa);
    return b;
}

// Takes the last item of each page as its footer and reads one field from it, so the result holds
// one text per page in page order. It relies on the footer being placed last and on every page
// holding at least one item.
QStringList Stopki(const TMPrintDocument& d, const QString& pole)
{
    QStringList wynik;
    for (int s = 0; s < d.GetPageCount(); ++s)
        wynik << d.Page(s).Items().back().Text(pole);
    return wynik;
}
} // namespace

// Holds one print-out object and one list of tables for each test. The tables belong to the test
// bodies; the fixture only passes their addresses on.
class GridPrintTest : public DrukarkaTest
{
protected:
    void SetUp() override
    {
        DrukarkaTest::SetUp();
        UstawFirmeISzablony();
        Modul.reset(); // the print-out module is the configuration module's own here
    }
    // Built before SetUp runs, so the configuration module does not exist yet and null is given. A
    // test using Druk for a full build needs Przygotuj to hand the module over first.
    TDmQORGridPrint Druk{nullptr, nullptr};
    // Plain pointers that own nothing: a table must outlive each build that still finds it here,
    // or be taken out of the list first.
    TDmQORGridPrint::TTabele Tabele;

    // Connects the print-out object to the configuration and the shared table list, then runs the
    // preparation that fits its mode. The mode switches must be set before the call, because they
    // choose the branch: the report switch wins over the document switch, and with neither set the
    // simple print-out is prepared.
    void Przygotuj(TDmQORGridPrint& d)
    {
        d.Wykazy = Wykazy.get();
        d.Tabele = &Tabele;
        if (d.TrybRaportu)
            d.PrzygotujRaport();
        else if (d.TrybDokumentu)
            d.PrzygotujDokument();
        else
            d.PrzygotujWydruk();
    }
    // The report of the table, built for pages of the given size.
    std::unique_ptr<TMPrintDocument> ZbudujRaport(TQORDaneDoWydruku& t, bool tekst = false)
    {
        // The table stays in the list after the return. A second call in the same test would print
        // both tables unless Tabele is cleared in between.
        Tabele.push_back(&t);
        Druk.TrybProsty = false;
        Druk.TrybRaportu = true;
        Przygotuj(Druk);
        // Graphic pages are 1950 by 2800 units and text pages 130 characters by 60 lines. The
        // tests that compare column widths with the page count on the 1950.
        auto d = std::make_unique<TMPrintDocument>(tekst ? 130 : 1950, tekst ? 60 : 2800, tekst);
        Druk.BudujRaport(*d);
        return d;
    }
};

TEST_F(GridPrintTest, BuffersCopyAndTablesAnswerEmptyForCellsNeverSet)
{
    DfGrPrintBuf bufor;
    DfGrPrintRec opis;
    opis.Nazwa = QStringLiteral("C_0");
    opis.Typ = 3;
    bufor.Dodaj(opis);
    // Resetting the record after it was added proves that the buffer holds a copy: record 0 must
    // still show type 3 further down, although the source now has 256.
    opis.UstawDomyslne();
    EXPECT_EQ(opis.Typ, 256);
    bufor.Dodaj(opis);
    DfGrPrintBuf kopia;
    kopia.Kopiuj(bufor);
    DfGrPrintRec* r = nullptr;
    ASSERT_TRUE(kopia.PodajRekord(0, r));
    EXPECT_EQ(r->Nazwa, QStringLiteral("C_0"));
    EXPECT_EQ(r->Typ, 3);
    EXPECT_EQ(kopia.LiczbaDodanych, 2);
    // The pointer starts at a good record so that a failed lookup can be seen to leave it alone.
    // With two records the valid indexes are 0 and 1, so 2 and -1 test both ends.
    DfGrPrintRec* bez = r;
    EXPECT_FALSE(kopia.PodajRekord(2, bez));
    EXPECT_FALSE(kopia.PodajRekord(-1, bez));
    EXPECT_EQ(bez, r);
    DfGrPrintBuf pusty;
    // Copying replaces and does not append: the two records held before give way to the none of
    // the empty source.
    kopia.Kopiuj(pusty);
    EXPECT_EQ(kopia.PodajLiczbeRekordow(), 0);

    TQORDaneDoWydruku t;
    t.UstawTekst(1, 2, QStringLiteral("a"));
    t.UstawTekst(1, 2, QStringLiteral("b"));
    EXPECT_EQ(t.PodajTekst(1, 2), QStringLiteral("b"));
    // The indexes are those of the filled cell swapped round, so a mix-up of column and row would
    // return "b" here.
    EXPECT_EQ(t.PodajTekst(2, 1), QString());
    QColor kolor(Qt::red);
    // Unlike the record lookup, a colour lookup that finds nothing does write to its argument: the
    // red put in beforehand comes back as white.
    EXPECT_FALSE(t.PodajKolor(0, 0, kolor));
    EXPECT_EQ(kolor, QColor(0xFF, 0xFF, 0xFF));
    EXPECT_FALSE(t.CzySaTekstyTxt());
}

TEST_F(GridPrintTest, ValueColumnsAreMadeFromTheTemplatesModel)
{
    struct Przypadek {
        int Typ;
        bool Wlasne;
        int Oczekiwane; // the framework's: 0 left, 1 centre, 2 right
    };
    // Types 3 and 5 go to the right by themselves, while 256 and 7 stay on the left as the model
    // has them. The last case repeats type 7 with an alignment of its own, which then decides.
    for (const Przypadek& p : {Przypadek{3, false, 2}, Przypadek{5, false, 2}, Przypadek{256, false, 0},
                               Przypadek{7, false, 0}, Przypadek{7, true, 2}}) {
        SCOPED_TRACE(p.Typ);
        DfGrPrintBuf bufor;
        DfGrPrintRec opis;
        opis.Nazwa = QStringLiteral("C_Kwota0");
        opis.Typ = p.Typ;
        opis.WlasneWyrownanie = p.Wlasne;
        // The description counts alignments differently from the framework: its 1 arrives in the
        // field as 2, right. Without WlasneWyrownanie the value is ignored, as the case of type 7
        // with the result 0 shows.
        opis.Wyrownanie = 1;
        opis.ZawijajTytul = true;
        opis.Tytul = QStringLiteral("Bardzo długi tytuł kolumny, który się zawija na wiele linii");
        bufor.Dodaj(opis);
        // A copy of the model band, because the columns are added to the band itself. Working on
        // Druk's own band would carry one case's columns into the next and upset the counts.
        TMPrintBand pasmo = Druk.BLiniaRap;
        const int pol = pasmo.FieldCount();
        const int kolumn = pasmo.ColumnCount();
        const int naglowek = pasmo.RowByName(QStringLiteral("VSNagl")).Height;
        DodajKolumnyWartosci(bufor, pasmo, false);
        // Two columns; the caption, value, emphasis, frame, sum and header frame fields.
        EXPECT_EQ(pasmo.ColumnCount(), kolumn + 2);
        EXPECT_EQ(pasmo.FieldCount(), pol + 6);
        EXPECT_EQ(pasmo.FieldByName(QStringLiteral("C_Kwota0")).Alignment, p.Oczekiwane);
        EXPECT_EQ(pasmo.FieldByName(QStringLiteral("C_Kwota0")).Column, QStringLiteral("HSWart0"));
        EXPECT_EQ(pasmo.FieldByName(QStringLiteral("LblWart0")).Text, opis.Tytul);
        EXPECT_TRUE(pasmo.FindField(QStringLiteral("C_Kwota0B")));
        EXPECT_TRUE(pasmo.FindField(QStringLiteral("SC_Kwota0")));
        EXPECT_GT(pasmo.RowByName(QStringLiteral("VSNagl")).Height, naglowek);
        DfGrPrintRec* r = nullptr;
        // The buffer is an output as well: the call writes into each description the names of the
        // band columns that belong to it. Entry 0 is the frame column to the left and entry 2 the
        // value column.
        bufor.PodajRekord(0, r);
        EXPECT_EQ(r->KolumnyGraf[0], QStringLiteral("_CRamka2"));
        EXPECT_EQ(r->KolumnyGraf[2], QStringLiteral("HSWart0"));
    }
    // The text model has neither emphasis nor frame field: four fields a description.
    DfGrPrintBuf bufor;
    DfGrPrintRec opis;
    opis.Nazwa = QStringLiteral("C_0");
    bufor.Dodaj(opis);
    bufor.Dodaj(opis);
    TMPrintBand txt = Druk.BLiniaRapTxt;
    const int pol = txt.FieldCount();
    DodajKolumnyWartosci(bufor, txt, true);
    EXPECT_EQ(txt.FieldCount(), pol + 8);
    DfGrPrintRec* r = nullptr;
    // The second description is read here, and its entry 0 bears the number of the first value, 0.
    // In the graphic case above the first description had _CRamka2 in that place.
    bufor.PodajRekord(1, r);
    EXPECT_EQ(r->KolumnyTxt[0], QStringLiteral("_CRWart0"));
    // A kind of its own keeps the model's alignment in the value, emphasis and sum fields; an alignment of the
    // description's own reaches the value and the sum only.
    for (const bool wlasne : {false, true}) {
        SCOPED_TRACE(wlasne);
        TMPrintBand model = Druk.BLiniaRap;
        // The model fields are set to centre because left is also what an untouched field would
        // show. A result of 1 can then only come from the model and a result of 2 only from the
        // description.
        for (const char* n : {"WartBase", "WartBaseB", "SWartBase"})
            model.FieldByName(QLatin1String(n)).Alignment = 1;
        DfGrPrintBuf jeden;
        DfGrPrintRec o;
        o.Nazwa = QStringLiteral("C_0");
        o.Typ = 7;
        o.WlasneWyrownanie = wlasne;
        o.Wyrownanie = 1;
        jeden.Dodaj(o);
        DodajKolumnyWartosci(jeden, model, false);
        EXPECT_EQ(model.FieldByName(QStringLiteral("C_0")).Alignment, wlasne ? 2 : 1);
        EXPECT_EQ(model.FieldByName(QStringLiteral("SC_0")).Alignment, wlasne ? 2 : 1);
        EXPECT_EQ(model.FieldByName(QStringLiteral("C_0B")).Alignment, 1);
    }
    // No descriptions: nothing added and the header row as the model has it, though a mandatory part is gone.
    {
        TMPrintBand model = Druk.BLiniaRap;
        model.ColumnByName(QStringLiteral("HSWartBase")).Name = QStringLiteral("Inna");
        const int pol = model.FieldCount();
        const int kolumn = model.ColumnCount();
        const int naglowek = model.RowByName(QStringLiteral("VSNagl")).Height;
        DfGrPrintBuf pusty;
        DodajKolumnyWartosci(pusty, model, false);
        EXPECT_EQ(model.FieldCount(), pol);
        EXPECT_EQ(model.ColumnCount(), kolumn);
        EXPECT_EQ(model.RowByName(QStringLiteral("VSNagl")).Height, naglowek);
    }
    // Only the first 1024 wrapping captions size the header row: a long 1025th one does not grow it.
    {
        // Builds a buffer of so many one-letter captions, adds a very long one behind them if
        // asked, and returns the height of the header row that results. The record needs no reset
        // between turns because only its name and title change.
        const auto wysokosc = [this](int krotkich, bool dlugi) {
            DfGrPrintBuf wiele;
            DfGrPrintRec o;
            o.ZawijajTytul = true;
            for (int i = 0; i < krotkich + int(dlugi); ++i) {
                o.Nazwa = QStringLiteral("C_%1").arg(i);
                o.Tytul = i < krotkich ? QStringLiteral("A")
                                       : QStringLiteral("bardzo długi tytuł kolumny ").repeated(20);
                wiele.Dodaj(o);
            }
            TMPrintBand model = Druk.BLiniaRap;
            DodajKolumnyWartosci(wiele, model, false);
            return model.RowByName(QStringLiteral("VSNagl")).Height;
        };
        // This comparison gives the next one its meaning: a single long caption does raise the row
        // above what 1024 short ones need. Equal heights with the long caption at position 1025
        // therefore mean that it was not measured.
        EXPECT_GT(wysokosc(0, true), wysokosc(1024, false));
        EXPECT_EQ(wysokosc(1024, true), wysokosc(1024, false));
    }
    // A model without its value column fails as the framework does.
    TMPrintBand bez = Druk.BLiniaRap;
    bez.ColumnByName(QStringLiteral("HSWartBase")).Name = QStringLiteral("Inna");
    // bufor still holds the two descriptions added earlier, and it has to: with an empty buffer
    // the missing column is never looked up and nothing is thrown, as the block with no
    // descriptions shows.
    EXPECT_THROW(DodajKolumnyWartosci(bufor, bez, false), EMException);
}

TEST_F(GridPrintTest, SimplePrintOutNumbersItsPagesAndFillsCompanyAndHeader)
{
    // The row count is chosen to fill several pages, 225 lines giving five, so that page numbers
    // and repeated headers can be checked.
    auto t = Tabela(225, {300, 200, 200});
    Tabele.push_back(t.get());
    Druk.Tytul = QStringLiteral("Wzorzec ruchu");
    Druk.LUwaga2 = QStringLiteral("Magazyn:");
    Druk.Uwaga2 = QStringLiteral("Główny");
    Przygotuj(Druk);
    TMPrintDocument d(1950, 2800, false);
    Druk.BudujWydruk(d);
    ASSERT_EQ(d.GetPageCount(), 5);
    EXPECT_EQ(Stopki(d, QStringLiteral("NrStrony"))[1], QStringLiteral("2 / 5"));
    const TMPrintPage& pierwsza = d.Page(0);
    EXPECT_EQ(pierwsza.Items()[0].Text(QStringLiteral("Adres")), QStringLiteral("Długa 7, 00-950 Warszawa"));
    EXPECT_TRUE(pierwsza.Items()[0].Text(QStringLiteral("NIP")).startsWith(QStringLiteral("NIP: ")));
    const TMPlacedRecord& naglowek = pierwsza.Items()[1];
    EXPECT_EQ(naglowek.Text(QStringLiteral("Nazwa")), QStringLiteral("Wzorzec ruchu"));
    // Only the second pair: its row shows, the first pair's row is hidden.
    EXPECT_FALSE(naglowek.Field(QStringLiteral("LUwaga1")));
    EXPECT_EQ(naglowek.Text(QStringLiteral("Uwaga2")), QStringLiteral("Główny"));
    EXPECT_FALSE(naglowek.Field(QStringLiteral("Uwaga3")));
    // The lines fit the page; the header on each page's first line only.
    const auto linie = pierwsza.Records();
    // On the first page of a simple print-out two records stand before the table, so row 0 of the
    // table is record 2. On the second page the lines begin at record 0.
    const TMPlacedRecord& l1 = *linie[2];
    // The columns ask for 300 + 200 + 200 = 700 units, so a line wider than 1900 must have been
    // stretched to the page, and the next check keeps it from running past the edge.
    EXPECT_GT(l1.Rect.width(), 1900); // fitted, the frame columns kept thin
    EXPECT_LE(l1.Rect.width(), 1950);
    EXPECT_EQ(l1.Text(QStringLiteral("LblWart1")), QStringLiteral("Kolumna 1"));
    EXPECT_EQ(l1.Text(QStringLiteral("C_2")), QStringLiteral("2:0"));
    EXPECT_EQ(l1.Text(QStringLiteral("Lp")), QStringLiteral("1"));
    EXPECT_FALSE(linie[3]->Field(QStringLiteral("LblWart1")));
    EXPECT_TRUE(d.Page(1).Records().front()->Field(QStringLiteral("LblWart1")));
    EXPECT_FALSE(l1.Field(QStringLiteral("HSWartBase")));

    // As text: the columns in characters, the cells in their place.
    TMPrintDocument tekst(130, 60, true);
    // The preparation done for the graphic build serves the text build too. The same object can
    // fill any number of documents, each in the kind of output the document was made for.
    Druk.BudujWydruk(tekst);
    const QStringList linieTekstu = tekst.PageText(0);
    EXPECT_TRUE(linieTekstu.filter(QStringLiteral("Wzorzec ruchu")).size() == 1)
        << linieTekstu.join(u'\n').toStdString();
    // Matches the whole text line of row 0: the ordinal 1, then the cells "0:0", "1:0" and "2:0"
    // in column order. The anchors rule out stray frame characters or further columns on that
    // line.
    EXPECT_TRUE(linieTekstu.filter(QRegularExpression(QStringLiteral("^ *1 +0:0 +1:0 +2:0$"))).size() == 1)
        << linieTekstu.join(u'\n').toStdString();

    // With only the right value of the first pair that row shows, its left label empty.
    TDmQORGridPrint drugi(nullptr, Wykazy.get());
    drugi.RUwaga1 = QStringLiteral("prawa");
    // The header is filled directly on a copy of the model, with no document built, so the visible
    // rows and the texts can be read straight from the band.
    TMPrintBand n = Druk.BNaglowek;
    drugi.NaglowekPrzedWydrukiem(n);
    EXPECT_TRUE(n.RowByName(QStringLiteral("VUwaga1")).Visible);
    EXPECT_FALSE(n.RowByName(QStringLiteral("VUwaga2")).Visible);
    EXPECT_EQ(n.FieldByName(QStringLiteral("LUwaga1")).Text, QString());
}

TEST_F(GridPrintTest, HeaderRowsFollowTheTablesSwitches)
{
    struct Przypadek {
        bool Naglowek, Ramka, Odstep;
        std::vector<const char*> Pierwszy, Kolejny;
    };
    // Compared with the first case, the second loses VSSkip, _RRamka2 and VSSkip1, and the third
    // loses everything up to _RRamka2. The lists for a following line are the same throughout,
    // since the switches concern only the rows above the data line.
    const Przypadek przypadki[] = {
        {true,
         true,
         true,
         {"VSSkip", "_RRamka1", "VSNagl", "_RRamka2", "VSSkip1", "_RRamka3", "VSLinia", "_RRamka4"},
         {"VSLinia", "_RRamka4"}},
        {true,
         false,
         false,
         {"_RRamka1", "VSNagl", "_RRamka3", "VSLinia", "_RRamka4"},
         {"VSLinia", "_RRamka4"}},
        {false, true, true, {"VSSkip1", "_RRamka3", "VSLinia", "_RRamka4"}, {"VSLinia", "_RRamka4"}},
    };
    for (const Przypadek& p : przypadki) {
        TQORDaneDoWydruku t;
        t.DrukujNaglowek = p.Naglowek;
        t.PokazRamkeNaglowka = p.Ramka;
        t.PokazOdstep = p.Odstep;
        t.LiczbaWierszy = 2;
        t.WierszeBezRamki.Add(5);
        *t.PasmoLinii = Druk.BLiniaRap;
        // The placement step receives only the band, the document and the position, so it takes
        // the table's switches from BiezacaTabela. That pointer must be set before the call.
        Druk.BiezacaTabela = &t;
        TMPrintDocument d(1950, 2800, false);
        for (int kolejny = 0; kolejny < 2; ++kolejny) {
            TMPrintPlacement m;
            // Position 0 is the first line on a page and gets the header rows; position 1 stands
            // for any later line. The same band is used for both, so rows shown for the first line
            // must be hidden again for the second.
            m.PositionOnPage = kolejny;
            Druk.LiniaPrzedWydrukiem(*t.PasmoLinii, d, m);
            QStringList oczekiwane, sa;
            for (const char* n : kolejny ? p.Kolejny : p.Pierwszy)
                oczekiwane << QLatin1String(n);
            // The visible rows are collected in band order, so the comparison also notices a row
            // that has moved.
            for (int i = 0; i < t.PasmoLinii->RowCount(); ++i)
                if (t.PasmoLinii->Row(i).Visible)
                    sa << t.PasmoLinii->Row(i).Name;
            EXPECT_EQ(sa, oczekiwane) << p.Naglowek << p.Ramka << kolejny;
        }
        TMPrintPlacement bez;
        // Index is the table row, not the place on the page. Row 5 was entered in WierszeBezRamki
        // above, so its bottom frame row must vanish.
        bez.Index = 5;
        Druk.LiniaPrzedWydrukiem(*t.PasmoLinii, d, bez);
        EXPECT_FALSE(t.PasmoLinii->RowByName(QStringLiteral("_RRamka4")).Visible);
    }
}

TEST_F(GridPrintTest, EverySecondLineGreyColoursWinAndEmphasisedRowsUseTheirFields)
{
    auto t = Tabela(4, {300, 300});
    // The key is column, then row, both counted from zero: only the first cell of the last line is
    // yellow.
    t->Kolory.insert_or_assign(TQORKtoraKomorka(0, 3), QColor(Qt::yellow));
    t->WierszeWyroznione.Add(2);
    // The print-out's stored settings ask for grey second lines.
    QString nazwa;
    // Installs a handler shared by all print-outs, which is asked for the settings under the
    // print-out's name. It writes the defaults first and then turns on the grey lines, so that the
    // defaults cannot undo the change.
    UstawZastosowanieUstawienWydruku(
        [&](const QString& n, int, TMPrintBand& g, bool& co2, bool& wersja, bool& poziomo, TMPrintBand& txt) {
            nazwa = n;
            UstawieniaWydrukuDomyslne(g, co2, wersja, poziomo, txt);
            co2 = true;
        });
    Druk.NazwaWydruku = QStringLiteral("Obroty");
    auto graficzny = ZbudujRaport(*t);
    // The handler refers to a local variable of this test, so it is removed as soon as the graphic
    // report is built. The text report below is built without it.
    UstawZastosowanieUstawienWydruku({});
    EXPECT_EQ(nazwa, QStringLiteral("Obroty"));
    for (bool tekst : {false, true}) {
        TMPrintDocument tekstowy(130, 60, true);
        if (tekst)
            Druk.BudujRaport(tekstowy);
        const TMPrintDocument& d = tekst ? tekstowy : *graficzny;
        const auto linie = d.Page(0).Records();
        ASSERT_EQ(linie.size(), 4u);
        // Looks at the second column because the first has a colour of its own in row 3. Rows 1
        // and 3 are the grey ones; in row 3 the yellow wins in its own cell while the cell beside
        // it stays grey.
        const auto tlo = [&](int w) { return linie[w]->Field(QStringLiteral("C_1"))->Fill; };
        if (!tekst) {
            EXPECT_FALSE(tlo(0).isValid());
            EXPECT_EQ(tlo(1), QColor(0x80, 0x80, 0x80));
            EXPECT_FALSE(tlo(2).isValid());
            EXPECT_EQ(tlo(3), QColor(0x80, 0x80, 0x80));
            EXPECT_EQ(linie[3]->Field(QStringLiteral("C_0"))->Fill, QColor(Qt::yellow));
            // In graphic output an emphasised row leaves the ordinary field empty and prints its
            // text in the field ending in "B". The text band has no such field, so there the value
            // stays in the ordinary one.
            EXPECT_EQ(linie[2]->Text(QStringLiteral("C_1")), QString());
            EXPECT_EQ(linie[2]->Text(QStringLiteral("C_1B")), QStringLiteral("1:2"));
        } else {
            EXPECT_EQ(linie[2]->Text(QStringLiteral("C_1")), QStringLiteral("1:2"));
        }
    }
}

TEST_F(GridPrintTest, AReportThreePagesWidePrintsInThreePartsWithTheWrappingColumnOnEach)
{
    // The wrapping column of 250 is repeated on each part, which leaves 1700 of the 1950 units.
    // Two columns of 700 fit, as 250 + 1400 = 1650, but a third would make 2350. The five
    // remaining columns therefore split as 2, 2 and 1.
    auto t = Tabela(3, {250, 700, 700, 700, 700, 700}, true);
    const auto raport = ZbudujRaport(*t);
    const TMPrintDocument& d = *raport;
    ASSERT_EQ(d.GetPageCount(), 3);
    // The three rows need only one page downwards, so the three pages are the three parts. The
    // page number runs on from part to part, and the letter tells which part it is.
    EXPECT_EQ(Stopki(d, QStringLiteral("NrStrony")),
              (QStringList{QStringLiteral("1a / 3"), QStringLiteral("2b / 3"), QStringLiteral("3c / 3")}));
    const QStringList oczekiwane[] = {{QStringLiteral("C_1"), QStringLiteral("C_2")},
                                      {QStringLiteral("C_3"), QStringLiteral("C_4")},
                                      {QStringLiteral("C_5")}};
    for (int s = 0; s < 3; ++s) {
        const auto linie = d.Page(s).Records();
        ASSERT_EQ(linie.size(), 3u) << s;
        for (int k = 0; k < 6; ++k) {
            const QString n = QStringLiteral("C_%1").arg(k);
            // Field returns null for a column that belongs to another part, so both the presence
            // and the absence of each column are checked on each page.
            const bool jest = k == 0 || oczekiwane[s].contains(n);
            EXPECT_EQ(linie[0]->Field(n) != nullptr, jest) << s << " " << k;
        }
        EXPECT_EQ(linie[1]->Text(QStringLiteral("C_0")), QStringLiteral("0:1"));
        EXPECT_LE(linie[0]->Rect.width(), 1950);
    }
    // The model's looks survive its copy through the template: the number sits at the bottom right, the
    // margins are in letters.
    const TMPlacedField* lp = d.Page(0).Records()[0]->Field(QStringLiteral("Lp"));
    ASSERT_TRUE(lp);
    EXPECT_EQ(lp->VerticalAlignment, 2);
    EXPECT_EQ(lp->Style.Margins[0], 0.2);
    // The version band on every report page, the company band on the first.
    EXPECT_TRUE(d.Page(2).Items()[0].Field(QStringLiteral("Wersja")));
    EXPECT_EQ(d.Page(0).Items()[0].BandName, QStringLiteral("Firma"));
}

TEST_F(GridPrintTest, ModelLineBandsAndTheVersionBandAreLaidOutAsTheirFormSays)
{
    EXPECT_EQ(Druk.BLiniaRap.FindStyle(QStringLiteral("Arial8K"))->FontSize, 8.25);
    EXPECT_EQ(Druk.BLiniaRapTxt.FindStyle(QStringLiteral("Arial12"))->FontSize, 12);
    // The number sits right at the bottom and the captions are centred both ways, in text output too.
    EXPECT_EQ(Druk.BLiniaRapTxt.FieldByName(QStringLiteral("Lp")).VerticalAlignment, 2);
    EXPECT_EQ(Druk.BLiniaRapTxt.FieldByName(QStringLiteral("Pole2")).VerticalAlignment, 1);
    EXPECT_EQ(Druk.BLiniaRapTxt.FieldByName(QStringLiteral("LblWartBase")).VerticalAlignment, 1);

    // The version band names the user and the station of the connection.
    const QByteArray stanowisko = qgetenv("TRELVO_STANOWISKO");
    // Lower case on purpose: the band must show the station in capitals. The former value was
    // saved above because the environment belongs to the whole process.
    qputenv("TRELVO_STANOWISKO", "kasa 7");
    // The user shown in the band comes from the configuration's connection, so the module must be
    // set before the band is made. The full preparation is not needed for that.
    Druk.Wykazy = Wykazy.get();
    Druk.UtworzPasmoWersji();
    const QString wersja = Druk.PasmoWersji->FieldByName(QStringLiteral("Wersja")).Text;
    EXPECT_TRUE(wersja.startsWith(QStringLiteral("Data wykonania: "))) << wersja.toStdString();
    EXPECT_TRUE(wersja.contains(QStringLiteral(" Autor: ") + Wykazy->PodajBazeDanych()->GetIdUzytkownika() +
                                QStringLiteral(" Stanowisko: KASA 7")))
        << wersja.toStdString();
    // A null value means that the variable was not set at all, which differs from being set to an
    // empty text. Only in the first case is it removed.
    if (stanowisko.isNull())
        qunsetenv("TRELVO_STANOWISKO");
    else
        qputenv("TRELVO_STANOWISKO", stanowisko);
}

TEST_F(GridPrintTest, TheSplitEndsWhenTheRepeatedColumnsFillThePage)
{
    // The repeated column takes 1900 of the 1950 units, so no other column fits beside it. The
    // split must still move forward and stop, with the last column on the second and final page.
    auto t = Tabela(2, {1900, 300, 300}, true);
    const auto d = ZbudujRaport(*t);
    EXPECT_EQ(d->GetPageCount(), 2);
    EXPECT_TRUE(d->Page(1).Records().front()->Field(QStringLiteral("C_2")));
}

TEST_F(GridPrintTest, TheSplitShowsTheFrameLeftOfTheFirstValueWithoutTheOrdinalColumn)
{
    for (const bool tekst : {false, true}) {
        SCOPED_TRACE(tekst);
        auto t = Tabela(2, {300, 300});
        t->PokazLp = false;
        // The document is thrown away: what matters is the state the build leaves in the table's
        // own line band, which differs for graphic and text output.
        ZbudujRaport(*t, tekst);
        const TMPrintBand& pasmo = tekst ? *t->PasmoLiniiTxt : *t->PasmoLinii;
        // Turning the ordinal off disables its column but must not take the frame column next to
        // it along, or the first value would have no line on its left.
        EXPECT_FALSE(pasmo.ColumnByName(QStringLiteral("HSLp")).Active);
        EXPECT_TRUE(pasmo.ColumnByName(QStringLiteral("_CRamka2")).Active);
        // The table dies at the end of this turn. Without the clearing, the next turn would build
        // with a dangling pointer in the list.
        Tabele.clear();
    }
}

TEST_F(GridPrintTest, ReportParametersAndFiltersGoWhereTheConfigurationSays)
{
    auto t = Tabela(1, {300});
    Tabele.push_back(t.get());
    TMPrintBand parametry = Pasmo(QStringLiteral("Parametry")), filtry = Pasmo(QStringLiteral("Filtry")),
                suma = Pasmo(QStringLiteral("Suma")), koniec = Pasmo(QStringLiteral("Koniec"));
    // A handler that does nothing is enough: a parameters or filters band is printed only if it
    // has a placement event. The filters band gets none, which keeps it out of all three cases.
    parametry.OnPlacement = [](TMPrintBand&, TMPrintDocument&, const TMPrintPlacement&) {};
    struct Przypadek {
        int Parametry, Filtry;
        QStringList Kolejnosc;
    };
    // Setting 0 puts the parameters before the lines, 1 puts them between the lines and the
    // summary, and 2 leaves them out. The filters setting changes along with it but has no effect
    // on the lists.
    const Przypadek przypadki[] = {
        {0, 0, {"Parametry", "Parametry", "LiniaRap", "Suma", "Koniec"}},
        {1, 1, {"LiniaRap", "Parametry", "Parametry", "Suma", "Koniec"}},
        {2, 2, {"LiniaRap", "Suma", "Koniec"}},
    };
    for (const Przypadek& p : przypadki) {
        // Both parameters are written before the print-out object is made and prepared. A new
        // object for each case keeps one case's placement from reaching the next.
        Wykazy->PodajParametr(594)->SetAsInteger(p.Parametry);
        Wykazy->PodajParametr(595)->SetAsInteger(p.Filtry);
        TDmQORGridPrint druk(nullptr, Wykazy.get());
        druk.TrybProsty = false;
        druk.TrybRaportu = true;
        druk.PasmoParametrow = &parametry;
        // The band is printed as many times as this count, which is why "Parametry" stands twice
        // in the first two lists.
        druk.LiczbaParametrow = 2;
        druk.PasmoFiltrow = &filtry; // no placement event: never printed
        druk.PasmoPodsumowania = &suma;
        druk.LiczbaPodsumowan = 1;
        druk.PasmoZamkniecia = &koniec;
        Przygotuj(druk);
        TMPrintDocument d(1950, 2800, false);
        druk.BudujRaport(d);
        QStringList sa;
        for (const TMPlacedRecord* r : d.Page(0).Records())
            sa << r->BandName;
        EXPECT_EQ(sa, p.Kolejnosc) << p.Parametry;
    }
}

// Covers the order taken from the template, the choice of bands for each kind of output, the
// repeated bands and the blanking. The builds share one object and change its switches step by
// step, so the order of the blocks matters.
TEST_F(GridPrintTest, DocumentBandsPrintInTemplateOrderForTheirOutputWithCorrectionsBlanked)
{
    auto t = Tabela(2, {500});
    t->DrukujOpis = true;
    t->Opis = QStringLiteral("Uwagi do pozycji");
    Tabele.push_back(t.get());
    std::vector<std::unique_ptr<TMPrintBand>> pasma;
    for (const char* n : {"GNaglowek", "TNaglowek2", "GLinie", "GKorKontrahent", "GRozbicie", "GPlatNaDzien",
                          "GStopka", "GSuma"})
        pasma.push_back(std::make_unique<TMPrintBand>(Pasmo(QLatin1String(n))));
    // The reference stays good while the list grows or is reordered, because each band lives on
    // the heap behind its own pointer. The fields and rows added through it belong to the very
    // band that is printed.
    TMPrintBand& korekta = *pasma[3];
    for (const char* w : {"RPowod", "RNazwa", "RPlatnikPowod"})
        korekta.AddRow(QLatin1String(w), 40);
    // Each field starts with a text and a frame line, so one that the build blanks can be told
    // from one that was empty all along.
    for (const char* f : {"KorPowod", "KorRamka", "PrKorTytul", "PrKorNazwa", "PrKorOpis", "PoKorRamka",
                          "PoKorTytul", "PoKorNazwa", "PoKorOpis"}) {
        TMPrintField& p = korekta.AddField(QLatin1String(f), QStringLiteral("K"), QStringLiteral("RNazwa"));
        p.SetText(QStringLiteral("x"));
        p.SetFrame(0, true);
    }
    // The template orders the sum before the lines and names a band nobody handed over.
    QTemporaryDir katalog;
    TMPrintProject szablon;
    // The path is set before the bands are written, and the print-out object is later given the
    // same path. The temporary folder must outlive the builds that use the template.
    szablon.SetPath(katalog.filePath(QStringLiteral("Dok.m5p")));
    // The bands written here are empty and serve for their names and order only. What is printed
    // comes from the bands handed over in Pasma.
    for (const char* n : {"GNaglowek", "GSuma", "GBrak", "GLinie", "GKorKontrahent", "GRozbicie",
                          "GPlatNaDzien", "GStopka", "TNaglowek2"})
        szablon.WriteBand(TMPrintBand(QLatin1String(n)));

    TDmQORGridPrint druk(nullptr, Wykazy.get());
    druk.TrybProsty = false;
    druk.TrybDokumentu = true;
    druk.NazwaWydruku = QStringLiteral("Faktura");
    for (auto& b : pasma)
        druk.Pasma.push_back(b.get());
    druk.SzablonPasm = szablon.GetPath();
    druk.KorektaPlatnika = true;
    druk.LiczbaRozbic = 3;
    druk.DrukujPlatNaDzien = true;
    Przygotuj(druk);
    TMPrintDocument d(1950, 2800, false);
    druk.BudujDokument(d);
    QStringList sa;
    for (const TMPlacedRecord* r : d.Page(0).Records())
        sa << r->BandName;
    // GLinie gives its place to the description and one LiniaRap for each of the two rows.
    // GRozbicie comes three times because LiczbaRozbic is 3. GBrak has no band to print,
    // TNaglowek2 belongs to text output, and GStopka is not among the page's records.
    EXPECT_EQ(sa, (QStringList{"GNaglowek", "GSuma", "Opis", "LiniaRap", "LiniaRap", "GKorKontrahent",
                               "GRozbicie", "GRozbicie", "GRozbicie", "GPlatNaDzien"}));
    // The test never sets this count, so the 1 comes from the print-out object itself once
    // DrukujPlatNaDzien is on.
    EXPECT_EQ(druk.LiczbaPlatNaDzien, 1);
    EXPECT_EQ(d.Page(0).Records()[2]->Text(QStringLiteral("Opis")), QStringLiteral("Uwagi do pozycji"));
    // The payer's correction only: the contractor's block hidden and blank.
    EXPECT_FALSE(korekta.RowByName(QStringLiteral("RNazwa")).Visible);
    EXPECT_TRUE(korekta.RowByName(QStringLiteral("RPlatnikPowod")).Visible);
    EXPECT_EQ(korekta.FieldByName(QStringLiteral("PrKorNazwa")).Text, QString());
    EXPECT_FALSE(korekta.FieldByName(QStringLiteral("KorRamka")).Frames[0]);
    EXPECT_EQ(Stopki(d, QStringLiteral("Strona")).front(), QStringLiteral("1a / 1"));

    // Text output takes the "T" bands and those of other letters only.
    TMPrintDocument tekst(130, 200, true);
    // The same object and template are used; only the document's kind differs. The seven bands
    // beginning with "G" drop out and the one beginning with "T" remains.
    druk.BudujDokument(tekst);
    QStringList wTekscie;
    for (const TMPlacedRecord* r : tekst.Page(0).Records())
        wTekscie << r->BandName;
    EXPECT_EQ(wTekscie, QStringList{"TNaglowek2"});

    // A description band of kind 49 prints with the blocks that are not to show blanked; of another kind it
    // is left out without the contractor.
    TMPrintBand opis = Pasmo(QStringLiteral("GOpis3"));
    for (const char* f : {"KthRamka", "KthTytul", "KthNazwa", "KthOpis", "AdresDodRamka", "AdresDodTytul",
                          "AdresDodNazwa", "AdresDodOpis"}) {
        TMPrintField& p = opis.AddField(QLatin1String(f), QStringLiteral("K"), QStringLiteral("W"));
        p.SetText(QStringLiteral("x"));
        p.SetFrame(1, true);
    }
    // Without a band template the bands are taken in the order of Pasma, so the single description
    // band is enough.
    druk.SzablonPasm.clear();
    druk.Pasma = {&opis};
    druk.PokazKontrahenta = false;
    for (int rodzaj : {49, 12}) {
        druk.Rodzaj = rodzaj;
        TMPrintDocument d49(1950, 2800, false);
        druk.BudujDokument(d49);
        // A document in which nothing was printed has no pages, so the count is checked before
        // page 0 is asked for. Kind 49 gives one record and kind 12 none.
        EXPECT_EQ(d49.GetPageCount() ? d49.Page(0).Records().size() : 0u, rodzaj == 49 ? 1u : 0u) << rodzaj;
    }
    // Blanking changes the caller's band itself, so it can be read after the build. Only the
    // contractor's fields were switched off; the additional address keeps its "x".
    EXPECT_EQ(opis.FieldByName(QStringLiteral("KthNazwa")).Text, QString());
    EXPECT_FALSE(opis.FieldByName(QStringLiteral("KthRamka")).Frames[1]);
    EXPECT_EQ(opis.FieldByName(QStringLiteral("AdresDodNazwa")).Text, QStringLiteral("x"));
    druk.Pasma.clear();
    for (auto& b : pasma)
        druk.Pasma.push_back(b.get());

    // A document that corrects nothing prints no correction band.
    druk.KorektaPlatnika = false;
    TMPrintDocument bez(1950, 2800, false);
    druk.BudujDokument(bez);
    for (const TMPlacedRecord* r : bez.Page(0).Records())
        EXPECT_NE(r->BandName, QStringLiteral("GKorKontrahent"));
}

TEST_F(GridPrintTest, TheSecondLinesBandPrintsOnlyBeforeTheLinesAndRolesAreSpelledExactly)
{
    auto t = Tabela(1, {500});
    Tabele.push_back(t.get());
    std::vector<std::unique_ptr<TMPrintBand>> pasma;
    // The names differ in one detail each: a trailing digit and a small "l". No template is set,
    // so the list order is the printing order.
    for (const char* n : {"GLinie2", "Glinie", "GLinie", "GRozbicie"})
        pasma.push_back(std::make_unique<TMPrintBand>(Pasmo(QLatin1String(n))));
    TDmQORGridPrint druk(nullptr, Wykazy.get());
    druk.TrybProsty = false;
    druk.TrybDokumentu = true;
    druk.NazwaWydruku = QStringLiteral("Faktura");
    druk.LiczbaRozbic = 0;
    // The list is filled again on each call so that a change in the order of pasma takes effect.
    // Preparation is not repeated; it is done once, before the first call.
    const auto zbuduj = [&] {
        druk.Pasma.clear();
        for (auto& b : pasma)
            druk.Pasma.push_back(b.get());
        TMPrintDocument d(1950, 2800, false);
        druk.BudujDokument(d);
        QStringList sa;
        for (const TMPlacedRecord* r : d.Page(0).Records())
            sa << r->BandName;
        return sa;
    };
    Przygotuj(druk);
    // Before the lines the second lines band is a plain band; a band whose role differs in case is one too;
    // a split band with no splits prints once.
    EXPECT_EQ(zbuduj(), (QStringList{"GLinie2", "Glinie", "LiniaRap", "GRozbicie"}));
    // After the lines it is passed over.
    std::swap(pasma[0], pasma[2]);
    // After the swap the order is GLinie, Glinie, GLinie2, GRozbicie. GLinie2 now follows the
    // lines and leaves no record, while the band in the other spelling still prints.
    EXPECT_EQ(zbuduj(), (QStringList{"LiniaRap", "Glinie", "GRozbicie"}));
}

TEST_F(GridPrintTest, APdfOfASimplePrintOutIsWrittenAndTold)
{
    QTemporaryDir katalog;
    // The PDF folder is a setting, so the files land in the temporary folder and their names can
    // be worked out from the titles.
    Zapisz(false, QStringLiteral("Wydruki/PDFWewnFolder"), katalog.path());
    QStringList komunikaty;
    // Message boxes are caught and kept as caption, bar and text, so the test runs without a user.
    // The handler writes to a local list, so the former one is put back at the end.
    const auto stary = TxTools::UstawObslugeMsgBox([&](const QString& t, const QString& c, int) {
        komunikaty << c + QLatin1Char('|') + t;
        return 1;
    });
    auto t = Tabela(3, {300, 300});
    Tabele.push_back(t.get());
    // The flag asks for a PDF, and the null report pointer makes it a simple print-out. The title
    // also gives the file its name: "Wzorzec 7" becomes "Wzorzec 7.pdf".
    TDmQORGridPrint::DrukujDane(Wykazy.get(), Tabele, QStringLiteral("Wzorzec 7"), {}, {}, {}, {}, {}, {},
                                true, nullptr, nullptr);
    const QString plik = katalog.filePath(QStringLiteral("Wzorzec 7.pdf"));
    ASSERT_EQ(komunikaty, QStringList{QStringLiteral("Operacja zakończona|Zapisano plik:\n") + plik});
    const QString tekst = TekstPDF(plik);
    EXPECT_TRUE(tekst.contains(QStringLiteral("Wzorzec 7")));
    EXPECT_TRUE(tekst.contains(QStringLiteral("1:2")));
    // White space is left open around the slash because text read back from a PDF need not keep
    // the spacing it was laid out with.
    EXPECT_TRUE(tekst.contains(QRegularExpression(QStringLiteral("1\\s*/\\s*1")))) << tekst.toStdString();
    // A report's PDF is built as the report: its parameters band prints too.
    TMPrintBand parametry = Pasmo(QStringLiteral("Parametr: magazyn główny"));
    parametry.OnPlacement = [](TMPrintBand&, TMPrintDocument&, const TMPrintPlacement&) {};
    TQORRaportDoWydruku raport;
    raport.Nazwa = QStringLiteral("Obroty");
    raport.PasmoParametrow = &parametry;
    raport.LiczbaParametrow = 1;
    TDmQORGridPrint::DrukujDane(Wykazy.get(), Tabele, QStringLiteral("Raport 7"), {}, {}, {}, {}, {}, {},
                                true, &raport, nullptr);
    const QString tekstRaportu = TekstPDF(katalog.filePath(QStringLiteral("Raport 7.pdf")));
    EXPECT_TRUE(tekstRaportu.contains(QStringLiteral("Parametr: magazyn główny")))
        << tekstRaportu.toStdString();
    // The letter after the page number appears in report numbering and not in the simple "1 / 1"
    // above, so it shows that the report's way was taken.
    EXPECT_TRUE(tekstRaportu.contains(QRegularExpression(QStringLiteral("1a\\s*/\\s*1"))));
    // Emptied so that the check after the next call sees only messages from the empty queue.
    komunikaty.clear();
    // An empty queue opens nothing and tells nothing.
    TDmQORGridPrint::TTabele puste;
    TDmQORGridPrint::DrukujDane(Wykazy.get(), puste, QStringLiteral("x"), {}, {}, {}, {}, {}, {}, true,
                                nullptr, nullptr);
    EXPECT_TRUE(komunikaty.isEmpty());
    TxTools::UstawObslugeMsgBox(stary);
}

TEST_F(GridPrintTest, TemplatesAreFoundInTheLanguageFolderFirst)
{
    QTemporaryDir katalog;
    QDir(katalog.path()).mkpath(QStringLiteral("Raporty/PL"));
    QDir(katalog.path()).mkpath(QStringLiteral("Dokumenty/PL"));
    // Opening for writing creates an empty file, which is enough: only the path is asked for and
    // the template is never read here.
    QFile(katalog.filePath(QStringLiteral("Raporty/PL/DRap.m5p"))).open(QIODevice::WriteOnly);
    Ustawienia::Instalacji()->setValue(QStringLiteral("Instalacja/Binaria"), katalog.path());
    // Neither document template exists, in the language folder or above it. The answer is then the
    // path without the language folder, returned although no file is there.
    EXPECT_EQ(Druk.PodajSciezkeSzablonu(), katalog.filePath(QStringLiteral("Dokumenty/DUni.m5p")));
    Druk.TrybRaportu = true;
    EXPECT_EQ(Druk.PodajSciezkeSzablonu(), katalog.filePath(QStringLiteral("Raporty/PL/DRap.m5p")));
    // Without the setting, the templates installed beside the program.
    Ustawienia::Instalacji()->remove(QStringLiteral("Instalacja/Binaria"));
    EXPECT_EQ(Druk.PodajSciezkeSzablonu(),
              QCoreApplication::applicationDirPath() + QStringLiteral("/Raporty/DRap.m5p"));
}

namespace
{
// A paint device that keeps what is drawn on it: texts with their place, lines and polygons.
class TRejestrator : public QPaintDevice
{
public:
    // Overrides the drawing calls the tests look at and swallows pixmaps. Each recorded list keeps
    // the order of drawing, which the tests use to match letters and markers.
    struct TSilnik : QPaintEngine {
        // Claiming all features keeps QPainter from breaking up or emulating operations before
        // they reach the recorder.
        TSilnik() : QPaintEngine(AllFeatures) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        // The point is the start of the text's baseline, not its top left corner, so checks on
        // height have to add the font's ascent.
        void drawTextItem(const QPointF& p, const QTextItem& t) override { Teksty.push_back({p, t.text()}); }
        void drawLines(const QLine* l, int n) override { Linie.insert(Linie.end(), l, l + n); }
        void drawPolygon(const QPoint* p, int n, PolygonDrawMode) override
        {
            Wielokaty.push_back(QPolygon(QList<QPoint>(p, p + n)));
        }
        // Rounds the points to whole units and passes them to the integer version, so a marker
        // ends up in the same list whichever way it was drawn.
        void drawPolygon(const QPointF* p, int n, PolygonDrawMode m) override
        {
            QPolygon w;
            for (int i = 0; i < n; ++i)
                w << p[i].toPoint();
            drawPolygon(w.constData(), n, m);
        }
        Type type() const override { return User; }
        std::vector<std::pair<QPointF, QString>> Teksty;
        std::vector<QLine> Linie;
        std::vector<QPolygon> Wielokaty;
    };
    QPaintEngine* paintEngine() const override { return &Silnik; }
    // QPainter and the font metrics take their scale from here, so the answers must agree with
    // each other and with the resolution the tests pass to the drawing call.
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth:
            return 2000;
        case PdmHeight:
            return 2000;
        // The four densities share one answer. At 254 dots per inch a unit is a tenth of a
        // millimetre, and the tests hand the same 254 to RysujPoleDrzewa.
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 254;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            // Qt expects the ratio multiplied by its fixed scale here; for a ratio of 1 that is
            // the scale itself.
            return int(devicePixelRatioFScale());
        default:
            return 0;
        }
    }
    // paintEngine is const but must return a pointer through which the engine can be changed,
    // hence mutable.
    mutable TSilnik Silnik;
};
} // namespace

TEST_F(GridPrintTest, TreeCodesPlaceTheTextAndTheMarkersInUnitsOfTheLetterX)
{
    TMPrintBand pasmo;
    TMPrintStyle& styl = pasmo.AddStyle(QStringLiteral("S"));
    styl.SetFont(QStringLiteral("Arial"), 10);
    // Without margins the offsets count from the cell's own edge, so the expected places are
    // simply 100 plus a multiple of e.
    styl.SetMargin(0);
    struct Przypadek {
        QString Tekst;
        double TekstOd; // in e
        int Znacznikow;
        double ZnacznikOd;
    };
    // The part before the underscore steers the layout and is not printed. "12" puts the text at
    // 18e without a marker, "14" puts it at 10e with a marker centred at 3e, and "0" gives 10e
    // alone.
    for (const Przypadek& p :
         {Przypadek{QStringLiteral("12_Owoce"), 18, 0, 0}, Przypadek{QStringLiteral("14_Owoce"), 10, 1, 3},
          Przypadek{QStringLiteral("0_Owoce"), 10, 0, 0}}) {
        SCOPED_TRACE(p.Tekst.toStdString());
        TRejestrator urzadzenie;
        TMPrintField pole;
        pole.Style = QStringLiteral("S");
        pole.SetText(p.Tekst);
        QPainter plotno(&urzadzenie);
        const QRect komorka(100, 100, 800, 60);
        TDmQORGridPrint::RysujPoleDrzewa(pasmo, pole, {}, 0, 254, 254, komorka, plotno);
        // Measured with the same font, resolution and device as the drawing, so e here equals the
        // unit used inside. One e is a fifth of the width of the letter x.
        const QFontMetrics miara(TDmQORGridPrint::UstawCzcionkePola(254, styl), &urzadzenie);
        const double e = miara.horizontalAdvance(QLatin1Char('x')) / 5.0;
        plotno.end();
        ASSERT_EQ(urzadzenie.Silnik.Teksty.size(), 1u);
        EXPECT_EQ(urzadzenie.Silnik.Teksty[0].second, QStringLiteral("Owoce"));
        // The cell starts at 100, so for "12_Owoce" the text is expected at 100 + 18e. The
        // tolerance of 1.5 units covers rounding to whole positions.
        EXPECT_NEAR(urzadzenie.Silnik.Teksty[0].first.x(), 100 + p.TekstOd * e, 1.5);
        ASSERT_EQ(int(urzadzenie.Silnik.Wielokaty.size()), p.Znacznikow);
        if (p.Znacznikow) {
            const QPolygon& w = urzadzenie.Silnik.Wielokaty[0];
            // The right-pointing marker: its tip 4e right of its centre, its back 2e left of it.
            EXPECT_NEAR(w[1].x(), 100 + (p.ZnacznikOd + 4) * e, 1.5);
            EXPECT_NEAR(w[0].x(), 100 + (p.ZnacznikOd - 2) * e, 1.5);
        }
    }
    // The markers are outlines drawn with the pen: the brush stays clear, so the cell shows inside them.
    for (const QString& tekst : {QStringLiteral("04_Owoce"), QStringLiteral("05_Owoce")}) {
        SCOPED_TRACE(tekst.toStdString());
        TMPrintField pole;
        pole.Style = QStringLiteral("S");
        pole.SetText(tekst);
        QImage obraz(400, 100, QImage::Format_RGB32);
        obraz.fill(Qt::white);
        double e = 0;
        {
            // The painter lives in its own block so that drawing is finished before the pixels are
            // read. The width e is carried out of it for the points below.
            QPainter plotno(&obraz);
            TDmQORGridPrint::RysujPoleDrzewa(pasmo, pole, {}, 0, 254, 254, QRect(0, 0, 400, 100), plotno);
            e = QFontMetrics(TDmQORGridPrint::UstawCzcionkePola(254, styl), &obraz)
                    .horizontalAdvance(QLatin1Char('x')) /
                5.0;
        }
        const int srodek = 50;
        const double c = 3 * e; // 10e after the empty level, less 7e
        // The two markers differ in shape, so each needs its own test points. For code 5 the
        // upright edge lies 4e right of the centre, for code 4 it lies 2e left.
        const bool w = tekst[1] == u'5';
        // A point well inside the triangle, and one on its upright edge.
        const QPoint wewnatrz = w ? QPoint(int(c + 2 * e), int(srodek + 2 * e)) : QPoint(int(c), srodek);
        const QPoint krawedz = w ? QPoint(int(c + 4 * e), srodek) : QPoint(int(c - 2 * e), srodek);
        EXPECT_EQ(obraz.pixelColor(wewnatrz), QColor(Qt::white));
        EXPECT_EQ(obraz.pixelColor(krawedz), QColor(Qt::black));
    }
    TMPrintStyle domyslna;
    domyslna.FontName = QStringLiteral("default");
    EXPECT_EQ(TDmQORGridPrint::UstawCzcionkePola(96, domyslna).family(), QStringLiteral("MS Sans Serif"));
    // The tree cell's text keeps every emphasis of its style, as the other fields of the line do.
    for (const auto& [podkreslenie, przekreslenie] : {std::pair{true, false}, {false, true}, {true, true}}) {
        // Each turn starts from a new style, so the font must show exactly the flags set: neither
        // may be lost when both are on, nor appear when it is off.
        TMPrintStyle wyrozniona;
        wyrozniona.SetUnderline(podkreslenie);
        wyrozniona.SetStrikeOut(przekreslenie);
        const QFont czcionka = TDmQORGridPrint::UstawCzcionkePola(96, wyrozniona);
        EXPECT_EQ(czcionka.underline(), podkreslenie);
        EXPECT_EQ(czcionka.strikeOut(), przekreslenie);
    }
}

TEST_F(GridPrintTest, TheTreeCellDrawsItsPictureFramesAndTextLikeAFrameworkField)
{
    // Frame columns and rows three units wide around the cell, as the report's line band has them.
    TMPrintBand pasmo;
    pasmo.AddColumn(QStringLiteral("R1"), 3);
    pasmo.AddColumn(QStringLiteral("K"), 300);
    pasmo.AddColumn(QStringLiteral("R2"), 3);
    pasmo.AddRow(QStringLiteral("RG"), 3);
    pasmo.AddRow(QStringLiteral("W"), 150);
    pasmo.AddRow(QStringLiteral("RD"), 3);
    TMPrintStyle& styl = pasmo.AddStyle(QStringLiteral("S"));
    styl.SetFont(QStringLiteral("Arial"), 10);
    styl.SetMargins(0, 0, 0, 0);
    TMPrintField& pole = pasmo.AddField(QStringLiteral("C_0"), QStringLiteral("R1"), QStringLiteral("RG"));
    // The field covers the border columns and rows as well: 3 + 300 + 3 = 306 wide and 3 + 150 + 3
    // = 156 high, the size of the cell rectangle below.
    pole.ColumnSpan = 3;
    pole.RowSpan = 3;
    pole.Style = QStringLiteral("S");
    for (int bok = 0; bok < 4; ++bok)
        pole.SetFrame(bok, true);
    pole.FrameColor = Qt::blue;
    pole.Fill = Qt::yellow;
    pole.Alignment = 1;
    pole.VerticalAlignment = 1;
    pole.Picture = QImage(20, 20, QImage::Format_ARGB32);
    pole.Picture.fill(Qt::red);
    pole.PictureScale = 254;

    const QRect komorka(0, 0, 306, 156);
    QImage obraz(400, 200, QImage::Format_RGB32);
    obraz.fill(Qt::white);
    {
        QPainter plotno(&obraz);
        TDmQORGridPrint::RysujPoleDrzewa(pasmo, pole, {}, 0, 254, 254, komorka, plotno);
    }
    // The left frame fills pixels 0 to 2 and the background starts at 3. On the right the frame
    // column begins at 303, and the bottom row ends at 155.
    EXPECT_EQ(obraz.pixelColor(2, 80), QColor(Qt::blue));
    EXPECT_EQ(obraz.pixelColor(3, 80), QColor(Qt::yellow)) << "the left frame is as wide as its column";
    EXPECT_EQ(obraz.pixelColor(303, 80), QColor(Qt::blue));
    EXPECT_EQ(obraz.pixelColor(150, 0), QColor(Qt::blue));
    EXPECT_EQ(obraz.pixelColor(150, 155), QColor(Qt::blue));
    EXPECT_EQ(obraz.pixelColor(153, 78), QColor(Qt::red)) << "the picture is centred both ways";
    // Eighteen units above the centre the background shows again, so the picture keeps its small
    // size and is not stretched to the cell.
    EXPECT_EQ(obraz.pixelColor(153, 60), QColor(Qt::yellow));

    // The text after the codes: a fixed pitch writes each letter on its own, the spacing sets the step and
    // the vertical alignment puts the lines at the bottom.
    styl.Pitch = 20;
    styl.SetSpacing(2);
    pole.Alignment = 0;
    pole.VerticalAlignment = 2;
    pole.Picture = QImage();
    // The code 0 moves the text to 10e, and the line break gives two lines, so both the letter
    // step and the line step can be measured.
    pole.SetText(QStringLiteral("0_Abc\nDe"));
    TRejestrator urzadzenie;
    QPainter plotno(&urzadzenie);
    TDmQORGridPrint::RysujPoleDrzewa(pasmo, pole, {}, 0, 254, 254, komorka, plotno);
    const QFontMetrics miara(TDmQORGridPrint::UstawCzcionkePola(254, styl), &urzadzenie);
    const double e = miara.horizontalAdvance(QLatin1Char('x')) / 5.0;
    plotno.end();
    const auto& teksty = urzadzenie.Silnik.Teksty;
    // Five separate calls for the five letters show that fixed pitch does not draw whole lines.
    // The count must hold before single entries are used below.
    ASSERT_EQ(teksty.size(), 5u);
    QString litery;
    for (const auto& t : teksty)
        litery += t.second;
    EXPECT_EQ(litery, QStringLiteral("AbcDe"));
    // The letters advance by the pitch of 20 whatever their own width: 10e, 10e + 20 and 10e + 40.
    // The second line starts again at 10e.
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(teksty[i].first.x(), 10 * e + 20 * i, 1.5) << i;
    EXPECT_NEAR(teksty[3].first.x(), 10 * e, 1.5);
    // Serves two checks: spacing 2 sets the baselines two heights apart, and the last baseline
    // lies one height above the cell's lower edge at 156, plus the ascent.
    const int wysokosc = miara.height();
    EXPECT_NEAR(teksty[3].first.y() - teksty[0].first.y(), 2 * wysokosc, 1.5);
    // The last line ends at the cell's bottom.
    EXPECT_NEAR(teksty[3].first.y(), 155 + 1 - wysokosc + miara.ascent(), 2);

    // Output kind 2 with the style's bitmap text puts each line on as a picture, no glyphs, and it shows.
    styl.BitmapText = true;
    // With no background colour, any white left inside the cell must come from the page below,
    // which the last check looks for.
    pole.Fill = QColor();
    TRejestrator bitmapowe;
    QPainter nagranie(&bitmapowe);
    TDmQORGridPrint::RysujPoleDrzewa(pasmo, pole, {}, 2, 254, 254, komorka, nagranie);
    nagranie.end();
    EXPECT_TRUE(bitmapowe.Silnik.Teksty.empty());
    // The recorder drops pixmaps and can only prove that no letters were drawn. A second drawing
    // onto a real image shows that the text is there.
    QImage strona(400, 200, QImage::Format_RGB32);
    strona.fill(Qt::white);
    {
        QPainter p(&strona);
        TDmQORGridPrint::RysujPoleDrzewa(pasmo, pole, {}, 2, 254, 254, komorka, p);
    }
    int ciemnych = 0;
    // Keeps clear of the frame, which is blue and would count as dark: its grey value is 255 * 5 /
    // 32, about 39. The bottom frame starts at row 153, where the loop ends, and the left one ends
    // before column 10.
    for (int y = 100; y < 153; ++y)
        for (int x = 10; x < 200; ++x)
            ciemnych += qGray(strona.pixel(x, y)) < 100;
    EXPECT_GT(ciemnych, 20);
    EXPECT_EQ(strona.pixelColor(250, 120), QColor(Qt::white)) << "the bitmap's white lets the page show";
}
