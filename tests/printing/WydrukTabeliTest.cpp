/*
 * Sends a small table held in memory through the outputs of the table printing code and checks the
 * print document, the PDF, the text file, the workbook and the list handed to an office program.
 * The table gives its columns and values through hooks, and a mode number picks the output: 1 and
 * 5 a workbook, 2 a text file, 3 the office program, 4 a PDF. Layout tests run the module's steps
 * themselves and in order: prepare the columns, settle the printed ones, build the table band,
 * load the template, build the document. Hooks replacing file choosers, program starts and
 * progress are cleared after use.
 */
#include "exchange/QORKonfigXls.h"
#include "exchange/Skoroszyt.h"
#include "exchange/WartoscKomorki.h"
#include "framework/Kodowanie.h"
#include "framework/Liczby.h"
#include "framework/Postep.h"
#include "framework/QORDaneKolumnyTabeli.h"
#include "framework/QORKolumnaTabeli.h"
#include "framework/QORPrzerwanie.h"
#include "platform/korvel/Currency.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MPrintDocument.h"
#include "platform/korvel/xTools.h"
#include "printing/DrukujLubEksportujTabele.h"
#include "printing/ui/UslugiWydrukow.h"
#include "tests/printing/DrukarkaTest.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

namespace
{
// In the tests below Typ 0 carries texts, 1 whole numbers, 3 and 4 numbers with a fraction.
// Szerokosc is a share of the table's width, not a measure on paper.
struct TKolumna {
    QString Nazwa;
    int Typ;
    int Szerokosc;
    bool Suma = false;
};

// A table of the test's own: rows of texts and numbers, and the hooks that read it.
struct TTabela {
    std::vector<TKolumna> Kolumny;
    std::vector<QStringList> Wiersze;
    // -1 means that no row has been set yet, and the value hook then answers with the column's
    // total.
    int Biezacy = -1;
    // Counts the calls that set a row, so a test can tell that sums are asked for without one.
    int Ustawien = 0;

    // The hooks hold a pointer to this table, so it must outlive them and stay where it is. Rows
    // changed later are seen by hooks already handed out.
    TZaczepyTabeli Zaczepy()
    {
        TZaczepyTabeli z;
        z.DefiniujKolumny = [this](TQORListaDanychKolumnyTabeli& dane, TQORListaKolumnTabeli& kolumny, int) {
            for (const TKolumna& k : Kolumny) {
                // Each column is entered twice under one name, in the flat data list and as the
                // entry of a printed column. The fourth argument is the alignment: 1 for types
                // from 3 up, otherwise 0.
                dane.Dodaj(k.Nazwa, k.Nazwa, k.Typ, k.Typ >= 3 ? 1 : 0, nullptr);
                TQORKolumnaTabeli* kolumna = kolumny.PodajKolumne(kolumny.DodajKolumne(k.Nazwa));
                kolumna->Dodaj(k.Nazwa, k.Nazwa, k.Typ, k.Typ >= 3 ? 1 : 0, nullptr);
                kolumna->Szerokosc = k.Szerokosc;
                if (k.Suma)
                    kolumna->UstawPodsumowanie(k.Nazwa, k.Nazwa, k.Typ, 2, nullptr);
            }
        };
        z.UstawWiersz = [this](int w) {
            Biezacy = w;
            ++Ustawien;
        };
        z.PodajWartosc = [this](TQORDaneKolumnyTabeli& d, QString& t, int& c, double& l, TDateTime&) {
            int k = 0;
            // The field name is the only link back to the column, so it must be one of Kolumny:
            // the search has no other end.
            while (Kolumny[k].Nazwa != d.NazwaPola)
                ++k;
            // A sum (the entries centred) is the column's total.
            const bool suma = d.Wyrownanie == 2;
            // Only the double is set for a total. Texts that are no numbers add 0, but "nan" is
            // read as a real NaN and makes the whole total NaN, which the export tests use.
            if (suma || Biezacy < 0) {
                double s = 0;
                for (const QStringList& w : Wiersze)
                    s += w[k].toDouble();
                l = s;
                return;
            }
            // The value is given in three forms whatever the column's type. A text such as "1.5"
            // gives 1.5 as a double but 0 as a whole number.
            t = Wiersze[Biezacy][k];
            l = t.toDouble();
            c = t.toInt();
        };
        return z;
    }
};

class WydrukTabeliTest : public DrukarkaTest
{
protected:
    void SetUp() override
    {
        // Googletest makes a new fixture for each test, so Tabela starts without rows, with
        // Biezacy at -1 and Ustawien at 0.
        DrukarkaTest::SetUp();
        UstawFirmeISzablony();
    }
    TTabela Tabela;
};

TEST_F(WydrukTabeliTest, ColumnWidthsShareTheTable)
{
    struct Przypadek {
        std::vector<int> Udzialy, Szerokosci, Znaki;
    };
    // Two columns share 1938 units: 50 and 50 give 969 each. Shares of 60 and 60 are 20 over, and
    // the first column gives that up: 40 % of 1938 is 775 and 60 % is 1163. A share of 0 gives a
    // column of width 0.
    for (const Przypadek& p :
         {Przypadek{{100}, {1942}, {128}}, Przypadek{{50, 50}, {969, 969}, {63, 63}},
          Przypadek{{60, 60}, {775, 1163}, {50, 76}}, Przypadek{{0, 100}, {0, 1939}, {0, 127}}}) {
        TTabela t;
        for (size_t i = 0; i < p.Udzialy.size(); ++i)
            t.Kolumny.push_back({QStringLiteral("K%1").arg(i), 0, p.Udzialy[i]});
        TDmQORWydrukTabeli modul(nullptr, Wykazy.get(), {}, {}, {}, 0, 0, t.Zaczepy());
        modul.PrzygotujKolumny();
        modul.UstalKolumnyWydruku();
        modul.BudujPasmoTabeli();
        for (size_t i = 0; i < p.Udzialy.size(); ++i) {
            // Printed columns are named IC0, IC1 and so on in the order of the table. Width is for
            // graphic output, TextWidth counts characters for text output.
            const TMPrintColumn& k = modul.BTabela.ColumnByName(QStringLiteral("IC%1").arg(i));
            EXPECT_EQ(k.Width, p.Szerokosci[i]) << i;
            EXPECT_EQ(k.TextWidth, p.Znaki[i]) << i;
        }
    }
}

TEST_F(WydrukTabeliTest, EmptyTablePrintsHeadersOneEmptyLineAndSums)
{
    Tabela.Kolumny = {{QStringLiteral("Nazwa"), 0, 70}, {QStringLiteral("Wartość"), 4, 30, true}};
    // The row count of 0 comes from the argument before the hooks. The module does not ask the
    // table how many rows it has.
    TDmQORWydrukTabeli modul(nullptr, Wykazy.get(), QStringLiteral("Spis"), QStringLiteral("dziś"), {}, 4, 0,
                             Tabela.Zaczepy());
    modul.PrzygotujKolumny();
    modul.UstalKolumnyWydruku();
    modul.BudujPasmoTabeli();
    modul.WczytajSzablon();
    TMPrintDocument dokument(2100, 2970, false);
    // The result is the number of pages, and even an empty table takes one.
    EXPECT_EQ(modul.BudujDokument(dokument, nullptr), 1);
    const TMPrintPage& strona = dokument.Page(0);
    // Captions, the empty line and the sums share a single record. In the field names the ending
    // _N marks a caption, _S a sum and _D0 a value.
    ASSERT_EQ(strona.Records().size(), 1u);
    const TMPlacedRecord& rekord = *strona.Records().front();
    EXPECT_EQ(rekord.Text(QStringLiteral("IC0_N")), QStringLiteral("Nazwa"));
    EXPECT_EQ(rekord.Text(QStringLiteral("IC1_S")), FormatujKwote(true, Currency()));
    EXPECT_EQ(Tabela.Ustawien, 0); // sums asked with no row set
    // Header, frames, the empty line, the closing line and the sums.
    EXPECT_EQ(rekord.Rect.height(), 4 + 90 + 4 + 42 + 3 + 42);
    EXPECT_EQ(strona.Items()[0].Text(QStringLiteral("Nazwa")), QStringLiteral("Sklep Pod Lipą"));
    EXPECT_EQ(strona.Items()[0].Text(QStringLiteral("Adres")), QStringLiteral("Długa 7, 00-950 Warszawa"));
    EXPECT_EQ(strona.Items()[1].Text(QStringLiteral("Tytul")), QStringLiteral("Spis"));
    EXPECT_EQ(strona.Items().back().Text(QStringLiteral("NrStrony")), QStringLiteral("STRONA 1"));
    EXPECT_EQ(strona.Items().back().Text(QStringLiteral("LiczbaStron")),
              QStringLiteral("WSZYSTKICH STRON 1"));
}

TEST_F(WydrukTabeliTest, CaptionsCentredValuesAlignedAndLongTextsGrowTheirLine)
{
    Tabela.Kolumny = {{QStringLiteral("Nazwa"), 0, 20}, {QStringLiteral("Wartość"), 4, 30, true}};
    // The long text stands between two short ones, so both the growth of its line and the return
    // to the normal height can be seen.
    Tabela.Wiersze = {
        {QStringLiteral("krótka"), QStringLiteral("1")},
        {QStringLiteral("bardzo długa nazwa towaru, która nie mieści się w jednej linii kolumny"),
         QStringLiteral("2")},
        {QStringLiteral("krótka"), QStringLiteral("3")}};
    for (const bool tekst : {false, true}) {
        TDmQORWydrukTabeli modul(nullptr, Wykazy.get(), QStringLiteral("Spis"), {}, {}, 4, 3,
                                 Tabela.Zaczepy());
        modul.PrzygotujKolumny();
        modul.UstalKolumnyWydruku();
        modul.BudujPasmoTabeli();
        modul.WczytajSzablon();
        // Text output measures in characters and lines, which is why the heights expected below
        // are 1 or 2 there and 42 or more in graphics.
        TMPrintDocument dokument(tekst ? 130 : 2100, tekst ? 60 : 2970, tekst);
        modul.BudujDokument(dokument, nullptr);
        const auto rekordy = dokument.Page(0).Records();
        // There is one record for each row. The first also carries the captions and the last the
        // sums, so the middle one holds nothing but its row.
        ASSERT_EQ(rekordy.size(), 3u);
        // The framework's alignments: 0 left, 1 centre, 2 right.
        EXPECT_EQ(rekordy[0]->Field(QStringLiteral("IC0_N"))->Style.Alignment, 1) << tekst;
        // The table's own alignment numbers differ from those of the print fields: its 1 comes out
        // as 2, right, and its 2, used for sums, as 1, centre.
        EXPECT_EQ(rekordy[0]->Field(QStringLiteral("IC0_D0"))->Style.Alignment, 0) << tekst;
        EXPECT_EQ(rekordy[0]->Field(QStringLiteral("IC1_D0"))->Style.Alignment, 2) << tekst;
        EXPECT_EQ(rekordy[2]->Field(QStringLiteral("IC1_S"))->Style.Alignment, 1) << tekst;
        // Captions and sums are bold in text output only.
        EXPECT_EQ(rekordy[0]->Field(QStringLiteral("IC0_N"))->Style.Bold, tekst);
        EXPECT_EQ(rekordy[2]->Field(QStringLiteral("IC1_S"))->Style.Bold, tekst);
        EXPECT_FALSE(rekordy[0]->Field(QStringLiteral("IC0_D0"))->Style.Bold);
        const TMPlacedField& dluga = *rekordy[1]->Field(QStringLiteral("IC0_D0"));
        EXPECT_GT(dluga.Lines.size(), 1) << tekst;
        // Joining the lines with spaces gives back the whole text, so wrapping falls between words
        // and loses nothing.
        EXPECT_EQ(dluga.Lines.join(QLatin1Char(' ')), Tabela.Wiersze[1][0]) << tekst;
        EXPECT_EQ(rekordy[1]->Rect.height(), dluga.Rect.height()) << tekst;
        EXPECT_GT(rekordy[1]->Rect.height(), tekst ? 1 : 42) << tekst;
        // The next line starts again from the row's own height.
        EXPECT_EQ(rekordy[2]->Rect.height(), tekst ? 2 : 42 + 3 + 42) << tekst;
    }
}

TEST_F(WydrukTabeliTest, PdfOfAListHasEveryRowGreyEverySecondLineAndPageNumbers)
{
    QTemporaryDir katalog;
    // The PDF goes into the folder from the settings, so pointing that at a temporary folder keeps
    // the test's files together.
    Zapisz(false, QStringLiteral("Wydruki/PDFWewnFolder"), katalog.path());
    // The value of this parameter follows the house number after a slash, so "Długa 7" becomes
    // "Długa 7/3" in the page heading.
    Wykazy->PodajParametr(393)->SetAsString(QStringLiteral("3"));
    Tabela.Kolumny = {{QStringLiteral("Nazwa"), 0, 70}, {QStringLiteral("Ilość"), 3, 30, true}};
    for (int i = 0; i < 120; ++i)
        Tabela.Wiersze.push_back({QStringLiteral("Towar nr %1").arg(i + 1), QStringLiteral("%1.5").arg(i)});
    const QString sciezka = DrukujLubEksportujTabele(Wykazy.get(), QStringLiteral("Wykaz towarów"), {},
                                                     QStringLiteral("wykaz/a:b"), 4,
                                                     int(Tabela.Wiersze.size()), Tabela.Zaczepy());
    // The slash and the colon of the proposed name become underscores, as a slash would otherwise
    // name a folder.
    EXPECT_EQ(sciezka, katalog.filePath(QStringLiteral("wykaz_a_b.pdf")));
    const QString tekst = TekstPDF(sciezka);
    EXPECT_TRUE(tekst.contains(QStringLiteral("Długa 7/3, 00-950 Warszawa"))) << tekst.toStdString();
    // The space at the end matters: without it "Towar nr 10" would match as well.
    EXPECT_TRUE(tekst.contains(QStringLiteral("Towar nr 1 ")));
    EXPECT_TRUE(tekst.contains(QStringLiteral("Towar nr 120")));
    EXPECT_TRUE(tekst.contains(QStringLiteral("STRONA 2")));
    // The extracted text has one form feed for each page, so their number is compared with the
    // page total printed in the footer.
    const int stron = int(tekst.count(QLatin1Char('\f')));
    EXPECT_GE(stron, 2);
    EXPECT_TRUE(tekst.contains(QStringLiteral("WSZYSTKICH STRON %1").arg(stron)));
    EXPECT_EQ(tekst.count(QStringLiteral("Ilość")), stron); // the headers on every page

    // Every second line of a page on the grey background.
    TDmQORWydrukTabeli modul(nullptr, Wykazy.get(), {}, {}, {}, 4, 4, Tabela.Zaczepy());
    modul.PrzygotujKolumny();
    modul.UstalKolumnyWydruku();
    modul.BudujPasmoTabeli();
    modul.WczytajSzablon();
    TMPrintDocument dokument(2100, 2970, false);
    modul.BudujDokument(dokument, nullptr);
    const auto rekordy = dokument.Page(0).Records();
    ASSERT_EQ(rekordy.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        // The background field is present only in the records 1 and 3, counted from 0, which are
        // the second and fourth lines of the page.
        const TMPlacedField* tlo = rekordy[i]->Field(QStringLiteral("I_Tlo"));
        EXPECT_EQ(tlo != nullptr, i % 2 == 1) << i;
    }
}

TEST_F(WydrukTabeliTest, TextFileHasTitleHeaderRowsAndSums)
{
    QTemporaryDir katalog;
    const QString plik = katalog.filePath(QStringLiteral("wykaz.txt"));
    // With this hook set no save dialog opens, and each export below writes over the same path.
    UstawWyborPlikuTekstowego([&](const QString&) { return plik; });
    Tabela.Kolumny = {{QStringLiteral("Nazwa"), 0, 70}, {QStringLiteral("Kwota"), 4, 30, true}};
    const auto czytaj = [&] {
        QFile f(plik);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        // Every line ends with CR LF, the last one too, so splitting leaves an empty string at the
        // end that the expected lists count.
        return QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
    };
    // A subtitle of spaces only counts as none, so the title stands without the " / " that joins
    // the two further down.
    DrukujLubEksportujTabele(Wykazy.get(), QStringLiteral("Wykaz"), QStringLiteral("   "), {}, 2, 0,
                             Tabela.Zaczepy());
    EXPECT_EQ(czytaj(), (QStringList{QStringLiteral("Wykaz"), QStringLiteral("Nazwa\tKwota"),
                                     QStringLiteral("\t0,00"), QString()}));

    // A tab or a line break inside a cell would shift the columns or split the row, so both are
    // written as spaces.
    Tabela.Wiersze = {{QStringLiteral("a\tb\nc"), QStringLiteral("1234.5")}};
    DrukujLubEksportujTabele(Wykazy.get(), QStringLiteral("Wykaz"), QStringLiteral("maj"), {}, 2, 1,
                             Tabela.Zaczepy());
    const QStringList linie = czytaj();
    ASSERT_EQ(linie.size(), 5);
    EXPECT_EQ(linie[0], QStringLiteral("Wykaz / maj"));
    EXPECT_EQ(linie[2], QStringLiteral("a b c\t1 234,50"));

    // A number the list could not show either (no amount holds it) goes out as such, the rest as it is.
    Tabela.Wiersze = {{QStringLiteral("obca"), QStringLiteral("nan")}, {QStringLiteral("b"), QStringLiteral("2")}};
    // The NaN of the first row also spoils the column's total, so the words stand in the sums line
    // too, while the second row keeps its amount.
    DrukujLubEksportujTabele(Wykazy.get(), QStringLiteral("Wykaz"), {}, {}, 2, 2, Tabela.Zaczepy());
    EXPECT_EQ(czytaj().mid(2, 3), (QStringList{QStringLiteral("obca\tpoza zakresem"), QStringLiteral("b\t2,00"),
                                               QStringLiteral("\tpoza zakresem")}));
    // The row with 1234.5 is put back because the checks on the extra columns count on it.
    Tabela.Wiersze = {{QStringLiteral("a\tb\nc"), QStringLiteral("1234.5")}};

    // Extra columns follow the regular ones; one without an entry keeps its empty cell.
    TZaczepyTabeli zDodatkowymi = Tabela.Zaczepy();
    // "Pusta" gets no entry, so no value is asked for it. Its cell still has to be there, or "Nr"
    // would move under the wrong caption.
    zDodatkowymi.DodajKolumnyDodatkowe = [](TQORListaDanychKolumnyTabeli&, TQORListaKolumnTabeli& kolumny) {
        kolumny.DodajKolumne(QStringLiteral("Pusta"));
        kolumny.PodajKolumne(kolumny.DodajKolumne(QStringLiteral("Nr")))
            ->Dodaj(QStringLiteral("Nr"), QStringLiteral("Nr"), 1, 0, nullptr);
    };
    // The column number counts the extra columns alone, from 0. "Nr" is number 1 and the row is 0,
    // so 100 * 1 + 0 gives the 100 expected below.
    zDodatkowymi.PodajWartoscDodatkowa = [](TQORDaneKolumnyTabeli&, int kolumna, int wiersz, QString&, int& c,
                                            double&, TDateTime&) { c = 100 * kolumna + wiersz; };
    DrukujLubEksportujTabele(Wykazy.get(), QStringLiteral("Wykaz"), {}, {}, 2, 1, zDodatkowymi);
    const QStringList zDodatkowych = czytaj();
    ASSERT_EQ(zDodatkowych.size(), 5);
    EXPECT_EQ(zDodatkowych[1], QStringLiteral("Nazwa\tKwota\tPusta\tNr"));
    EXPECT_EQ(zDodatkowych[2], QStringLiteral("a b c\t1 234,50\t\t100"));
    // The sums line ends with the regular columns and has no cells for the extra ones.
    EXPECT_EQ(zDodatkowych[3], QStringLiteral("\t1 234,50"));

    // The progress shows the rows done once per 1000 rows.
    {
        TTabela duza;
        duza.Kolumny = {{QStringLiteral("Nr"), 1, 100}};
        for (int i = 0; i < 2500; ++i)
            duza.Wiersze.push_back({QString::number(i)});
        auto postep = std::make_shared<TPostepTestowy>();
        UstawPostepTestowy(postep);
        DrukujLubEksportujTabele(Wykazy.get(), QStringLiteral("Wykaz"), {}, {}, 2, 2500, duza.Zaczepy());
        EXPECT_EQ(postep->Teksty1, QStringList{QStringLiteral("Trwa eksport do pliku txt")});
        // With 2500 rows the text is set before the rows 0, 1000 and 2000. The final count of 2500
        // is not shown.
        EXPECT_EQ(postep->Teksty2, (QStringList{QStringLiteral("0 / 2500"), QStringLiteral("1000 / 2500"),
                                                QStringLiteral("2000 / 2500")}));
        // The four lines besides the rows are the title, the captions, the sums line and the empty
        // piece after the last line break.
        EXPECT_EQ(czytaj().size(), 2500 + 4);
        UstawWykonawcePostepu({});
    }

    // A stop deletes the file.
    auto postep = std::make_shared<TPostepTestowy>();
    // The stop is asked for from the start, so the export ends with the interruption exception
    // instead of a result.
    postep->Zatrzymaj = true;
    UstawPostepTestowy(postep);
    EXPECT_THROW(
        DrukujLubEksportujTabele(Wykazy.get(), QStringLiteral("Wykaz"), {}, {}, 2, 1, Tabela.Zaczepy()),
        EQORPrzerwanie);
    // The earlier exports left a file at this path, so its absence shows that it was really
    // removed.
    EXPECT_FALSE(QFile::exists(plik));
    UstawWykonawcePostepu({});
    UstawWyborPlikuTekstowego({});

    // No column left, or a hook missing: nothing done, silently.
    Tabela.Kolumny.clear();
    // Both cases end with the same exception as a stop by the user, so a caller handles them
    // alike.
    EXPECT_THROW(DrukujLubEksportujTabele(Wykazy.get(), {}, {}, {}, 2, 1, Tabela.Zaczepy()), EQORPrzerwanie);
    EXPECT_THROW(DrukujLubEksportujTabele(Wykazy.get(), {}, {}, {}, 2, 1, TZaczepyTabeli{}), EQORPrzerwanie);
}

TEST_F(WydrukTabeliTest, TheTextFileIsNamedInTheSaveDialog)
{
    QTemporaryDir katalog;
    const QString plik = katalog.filePath(QStringLiteral("spis.txt"));
    Tabela.Kolumny = {{QStringLiteral("Nazwa"), 0, 100}};
    QStringList filtry;
    QString tytul;
    // No chooser hook is set here, so the real dialog opens and blocks. The timer must be queued
    // first, and then runs inside the dialog's event loop.
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QFileDialog*>(w); dialog && dialog->isVisible()) {
                filtry = dialog->nameFilters();
                tytul = dialog->windowTitle();
                dialog->selectFile(plik);
                // accept() is protected in QFileDialog, so it is called by name through the
                // meta-object.
                QMetaObject::invokeMethod(dialog, "accept");
            }
    });
    DrukujLubEksportujTabele(Wykazy.get(), QStringLiteral("Spis"), {}, {}, 2, 0, Tabela.Zaczepy());
    EXPECT_EQ(tytul, QStringLiteral("Podaj nazwę pliku"));
    EXPECT_EQ(filtry,
              (QStringList{QStringLiteral("Pliki tekstowe (*.TXT)"), QStringLiteral("Wszystkie pliki (*)")}));
    EXPECT_TRUE(QFile::exists(plik));
    // A list's rows may be anyone's personal data: the file is its owner's alone.
    EXPECT_EQ(QFile::permissions(plik), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                            QFileDevice::ReadUser | QFileDevice::WriteUser);
}

TEST_F(WydrukTabeliTest, WorkbookHasCaptionsFromB2RowsFromRow3AndTheSumLast)
{
    struct Adres {
        int Kolumna;
        const char* Tekst;
    };
    // Columns start at B, and row -1 is the caption row 2. Column 51 is the 53rd letter position
    // of the sheet, and 53 = 2 * 26 + 1 gives "BA".
    for (const Adres a :
         {Adres{0, "B2"}, Adres{24, "Z2"}, Adres{25, "AA2"}, Adres{26, "AB2"}, Adres{51, "BA2"}})
        EXPECT_EQ(TDmQORWydrukTabeli::PodajAdresKomorki(a.Kolumna, -1), QLatin1String(a.Tekst));
    // Rows are counted from 0 and start in row 3, so row 10 falls in row 13.
    EXPECT_EQ(TDmQORWydrukTabeli::PodajAdresKomorki(0, 10), QStringLiteral("B13"));

    QTemporaryDir katalog;
    {
        // The export reads its folder and action from the stored configuration, so both are saved
        // before it is called.
        TQORKonfigXls konfiguracja(Wykazy.get());
        konfiguracja.WczytajUstawienia();
        konfiguracja.KatalogEksp = katalog.path();
        konfiguracja.AkcjaEksportu = 0;
        konfiguracja.ZapiszUstawienia();
    }
    QStringList otwarte;
    UstawOtwarciePlikuTabeli([&](const QString& plik) { otwarte << plik; });
    Tabela.Kolumny = {{QStringLiteral("Kod"), 0, 30}, {QStringLiteral("Ilość"), 3, 30, true}};
    // The codes 000 to 009 look like numbers but must stay texts. The quantities 0.5 to 9.5 add up
    // to 50.
    for (int i = 0; i < 10; ++i)
        Tabela.Wiersze.push_back({QStringLiteral("00%1").arg(i), QString::number(i + 0.5)});
    const QString plik =
        DrukujLubEksportujTabele(Wykazy.get(), {}, {}, QStringLiteral("a/b:c"), 5, 10, Tabela.Zaczepy());
    EXPECT_TRUE(plik.contains(QStringLiteral("a_b_c"))) << plik.toStdString();
    EXPECT_TRUE(otwarte.isEmpty()); // mode 5 only saves
    // A row is set once for each of the ten rows, and the sum adds no further call.
    EXPECT_EQ(Tabela.Ustawien, 10);
    TSkoroszyt skoroszyt;
    skoroszyt.Otworz(plik);
    EXPECT_EQ(skoroszyt.NazwaArkusza(1), QStringLiteral("Arkusz_1"));
    // Wartosc takes the sheet, the row and the column, all counted from 1, so 2, 2 is the cell B2.
    EXPECT_EQ(skoroszyt.Wartosc(1, 2, 2).Napis, QStringLiteral("Kod"));
    EXPECT_EQ(skoroszyt.Wartosc(1, 2, 3).Napis, QStringLiteral("Ilość"));
    EXPECT_EQ(skoroszyt.Wartosc(1, 3, 2).Rodzaj, TWartoscKomorki::Tekst);
    EXPECT_EQ(skoroszyt.Wartosc(1, 3, 2).Napis, QStringLiteral("000"));
    double liczba = 0;
    ASSERT_TRUE(skoroszyt.Wartosc(1, 12, 3).AsNumber(liczba));
    EXPECT_DOUBLE_EQ(liczba, 9.5);
    // The ten rows fill the rows 3 to 12, which puts the sum in row 13. "Kod" has no sum, so its
    // cell there stays empty.
    ASSERT_TRUE(skoroszyt.Wartosc(1, 13, 3).AsNumber(liczba));
    EXPECT_DOUBLE_EQ(liczba, 50);
    EXPECT_EQ(skoroszyt.Wartosc(1, 13, 2).Rodzaj, TWartoscKomorki::Pusta);
    {
        TTabela obca;
        obca.Kolumny = Tabela.Kolumny;
        // A NaN cannot be stored as a number and becomes a text cell with the same words as in the
        // text file. The number in the next row is not affected.
        obca.Wiersze = {{QStringLiteral("001"), QStringLiteral("nan")}, {QStringLiteral("002"), QStringLiteral("3")}};
        TSkoroszyt zObca;
        zObca.Otworz(DrukujLubEksportujTabele(Wykazy.get(), {}, {}, QStringLiteral("obca"), 5, 2, obca.Zaczepy()));
        EXPECT_EQ(zObca.Wartosc(1, 3, 3).Rodzaj, TWartoscKomorki::Tekst);
        EXPECT_EQ(zObca.Wartosc(1, 3, 3).Napis, QStringLiteral("poza zakresem"));
        ASSERT_TRUE(zObca.Wartosc(1, 4, 3).AsNumber(liczba));
        EXPECT_DOUBLE_EQ(liczba, 3);
    }

    // Captions and texts are written as the spreadsheet import reads the chosen code page.
    {
        TQORKonfigXls konfiguracja(Wykazy.get());
        konfiguracja.WczytajUstawienia();
        konfiguracja.StronaKodowa = 2;
        konfiguracja.ZapiszUstawienia();
    }
    Tabela.Wiersze[0][0] = QStringLiteral("żółw");
    TSkoroszyt wStronie;
    wStronie.Otworz(
        DrukujLubEksportujTabele(Wykazy.get(), {}, {}, QStringLiteral("strona"), 5, 10, Tabela.Zaczepy()));
    EXPECT_EQ(wStronie.Wartosc(1, 2, 3).Napis, Kodowanie::TekstWStronieKodowej(QStringLiteral("Ilość"), 2));
    // Without this check the comparison above would also pass if the conversion changed nothing.
    EXPECT_NE(wStronie.Wartosc(1, 2, 3).Napis, QStringLiteral("Ilość"));
    EXPECT_EQ(wStronie.Wartosc(1, 3, 2).Napis, Kodowanie::TekstWStronieKodowej(QStringLiteral("żółw"), 2));
    // The code page touches texts only, so numbers are read back unchanged.
    ASSERT_TRUE(wStronie.Wartosc(1, 12, 3).AsNumber(liczba));
    EXPECT_DOUBLE_EQ(liczba, 9.5);

    // Mode 1 opens the workbook in the desktop's program.
    const QString drugi = DrukujLubEksportujTabele(Wykazy.get(), QStringLiteral("Stan"), {},
                                                   QStringLiteral("b"), 1, 10, Tabela.Zaczepy());
    // The list holds this one path alone, so none of the mode 5 exports before it opened anything.
    EXPECT_EQ(otwarte, QStringList{drugi});

    // "Podgląd" and "Zapisz i otwórz" save the workbook and open it, "Zapisz" only saves it; a value outside
    // the three (stored without a range check) saves nothing and opens nothing.
    const struct {
        int Akcja;
        bool Zapisuje;
        bool Otwiera;
    } akcje[] = {{1, true, false}, {2, true, true}, {7, false, false}, {-1, false, false}};
    for (const auto& a : akcje) {
        SCOPED_TRACE(a.Akcja);
        {
            TQORKonfigXls konfiguracja(Wykazy.get());
            konfiguracja.WczytajUstawienia();
            konfiguracja.AkcjaEksportu = a.Akcja;
            konfiguracja.ZapiszUstawienia();
        }
        otwarte.clear();
        // Files are counted before and after. Each action writes under its own name, so a saved
        // workbook adds exactly one and cannot hide by replacing an older one.
        const int plikow = int(QDir(katalog.path()).entryList(QDir::Files).size());
        const QString zapisany =
            DrukujLubEksportujTabele(Wykazy.get(), QStringLiteral("Stan"), {},
                                     QStringLiteral("akcja%1").arg(a.Akcja), 1, 10, Tabela.Zaczepy());
        EXPECT_EQ(!zapisany.isEmpty() && QFile::exists(zapisany), a.Zapisuje) << zapisany.toStdString();
        EXPECT_EQ(int(QDir(katalog.path()).entryList(QDir::Files).size()), plikow + (a.Zapisuje ? 1 : 0));
        EXPECT_EQ(otwarte, a.Otwiera ? QStringList{zapisany} : QStringList{});
    }
    // The hook writes into a list local to this test, so it must not stay set.
    UstawOtwarciePlikuTabeli({});
}

TEST_F(WydrukTabeliTest, OfficeFileKeepsTextsFromRunningAsFormulasAndStartsTheProgramWithArguments)
{
    QStringList komunikaty;
    // The answer 6 accepts the question whether to use the chosen program.
    const auto poprzednia = TxTools::UstawObslugeMsgBox([&](const QString& t, const QString&, int) {
        komunikaty << t;
        return 6;
    });
    // No program stored: the user picks one; a pick that is no program is asked again.
    QStringList wybory{QStringLiteral("/nie/ma/takiego"), QStringLiteral("/bin/true")};
    UstawWyborProgramuBiurowego([&] { return wybory.isEmpty() ? QString() : wybory.takeFirst(); });
    QString program;
    QStringList argumenty;
    // The hook only notes what would be started, so no program runs and the list file can be
    // examined.
    UstawUruchomienieProgramu([&](const QString& p, const QStringList& a) {
        program = p;
        argumenty = a;
    });
    Tabela.Kolumny = {{QStringLiteral("Nazwa"), 0, 70}, {QStringLiteral("Kwota"), 4, 30, true}};
    // Both texts begin with a character that a spreadsheet may take as the start of a formula, and
    // the amount is negative to show that numbers are treated differently.
    Tabela.Wiersze = {{QStringLiteral("=HYPERLINK(\"x\")"), QStringLiteral("-5")},
                      {QStringLiteral("@SUM"), QStringLiteral("2")}};
    DrukujLubEksportujTabele(Wykazy.get(), QStringLiteral("Wykaz"), {}, {}, 3, 2, Tabela.Zaczepy());
    EXPECT_EQ(program, QStringLiteral("/bin/true"));
    ASSERT_EQ(argumenty.size(), 1);
    // The path of the list is passed as one separate argument, so nothing in it can be split by a
    // shell.
    EXPECT_TRUE(QFileInfo(argumenty[0]).fileName().startsWith(QStringLiteral("WykazQOR_")));
    EXPECT_EQ(komunikaty.size(), 2); // not found, then the choice accepted
    QFile f(argumenty[0]);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList linie = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
    // An apostrophe is put before the text that starts with an equals sign. The minus of the
    // amount gets none, as it belongs to a number column.
    EXPECT_EQ(linie[2], QStringLiteral("'=HYPERLINK(\"x\")\t-5,00"));
    EXPECT_EQ(linie[3], QStringLiteral("'@SUM\t2,00"));
    f.close();

    // The accepted program is kept; the next start deletes the list files.
    komunikaty.clear();
    // No message this time, since the stored program is used. The hook now holds the path of this
    // second list.
    DrukujLubEksportujTabele(Wykazy.get(), QStringLiteral("Wykaz"), {}, {}, 3, 2, Tabela.Zaczepy());
    EXPECT_TRUE(komunikaty.isEmpty());
    // The list stays on disk after the export, because the started program still has to read it.
    // Removing it is left to this call.
    UsunStarePlikiWykazu();
    EXPECT_FALSE(QFile::exists(argumenty[0]));

    // No temporary folder to be had: the error names it, and no program starts.
    program.clear();
    // The old value is kept, as the variable belongs to the whole process and later tests need it.
    const QByteArray tmpdir = qgetenv("TMPDIR");
    // A file where the temporary folder should be: no folder can be made inside it.
    QTemporaryDir obok;
    // The temporary folder around this file has to be made before TMPDIR is changed, since it is
    // itself created in the place TMPDIR names.
    QFile zamiastKatalogu(obok.filePath(QStringLiteral("plik")));
    ASSERT_TRUE(zamiastKatalogu.open(QIODevice::WriteOnly));
    zamiastKatalogu.close();
    qputenv("TMPDIR", QFile::encodeName(zamiastKatalogu.fileName()));
    try {
        DrukujLubEksportujTabele(Wykazy.get(), QStringLiteral("Wykaz"), {}, {}, 3, 2, Tabela.Zaczepy());
        // This notes a failure without leaving the test, so the variable and the hooks are still
        // put back.
        ADD_FAILURE() << "no error";
    } catch (const EMException& e) {
        EXPECT_EQ(e.MacMessage(), QStringLiteral("Nie można ustalić katalogu dla pliku tymczasowego"));
    }
    // A null value means the variable was not set at all, which differs from being set to an empty
    // string, so it is removed again and not written back empty.
    if (tmpdir.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", tmpdir);
    // The name was cleared before the call, so an empty one shows that the launch hook was not
    // reached.
    EXPECT_TRUE(program.isEmpty());
    UstawWyborProgramuBiurowego({});
    UstawUruchomienieProgramu({});
    TxTools::UstawObslugeMsgBox(poprzednia);
}

} // namespace
