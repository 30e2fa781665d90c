/*
 * Checks the print framework from a single band up to a finished job. Bands of columns, rows and
 * fields are placed on document pages as records, with callbacks filling the fields at each
 * placement; a project stores bands in a template file, and a printer builds its document through
 * OnBuildDoc before it exports or prints. Results are read from the placed records, the PDF text,
 * the drawn pixels or the jobs of a test printer set. That set is installed for the whole process,
 * so the test using it removes it at the end.
 */
#include "platform/korvel/MException.h"
#include "platform/korvel/MPrintBand.h"
#include "platform/korvel/MPrintDocument.h"
#include "platform/korvel/MPrintProject.h"
#include "platform/korvel/MPrinter.h"
#include "tests/printing/DrukarkiTestowe.h"
#include "tests/support/PlikiPodrzucone.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{
// Two columns, one row of 100 units: a record per band.
TMPrintBand PasmoWiersza()
{
    // The third argument of AddColumn is the width in characters for text mode: 20 and 10 here,
    // beside 600 and 400 units for graphics. The wrapping and port tests count on these numbers.
    TMPrintBand pasmo(QStringLiteral("Wiersz"));
    pasmo.AddColumn(QStringLiteral("K1"), 600, 20);
    pasmo.AddColumn(QStringLiteral("K2"), 400, 10);
    pasmo.AddRow(QStringLiteral("W1"), 100);
    pasmo.AddStyle(QStringLiteral("N"));
    pasmo.AddField(QStringLiteral("Nazwa"), QStringLiteral("K1"), QStringLiteral("W1")).Style =
        QStringLiteral("N");
    pasmo.AddField(QStringLiteral("Ilosc"), QStringLiteral("K2"), QStringLiteral("W1"));
    return pasmo;
}
} // namespace

// 25 records at 7 a page give pages of 7, 7, 7 and 4.
TEST(PrintFramework, RecordsFlowOverPagesWithHeadersAndNumberedFooters)
{
    TMPrintDocument dokument(1000, 1000, false);
    TMPrintBand pasmo = PasmoWiersza();
    // The last placement of each record: one that moves to a new page is placed again as its first.
    std::vector<TMPrintPlacement> miejsca(25);
    pasmo.OnPlacement = [&](TMPrintBand& b, TMPrintDocument&, const TMPrintPlacement& m) {
        // Index counts from zero over the whole run, not per page: index 7 becomes "Towar 8", the
        // first record of the second page.
        b.FieldByName(QStringLiteral("Nazwa")).SetText(QStringLiteral("Towar %1").arg(m.Index + 1));
        miejsca[m.Index] = m;
    };
    TMPrintBand naglowek(QStringLiteral("Naglowek"));
    naglowek.AddColumn(QStringLiteral("K"), 1000);
    naglowek.AddRow(QStringLiteral("W"), 200);
    naglowek.AddField(QStringLiteral("Tytul"), QStringLiteral("K"), QStringLiteral("W")).Text =
        QStringLiteral("Spis");
    TMPrintBand stopka(QStringLiteral("Stopka"));
    stopka.AddColumn(QStringLiteral("K"), 1000);
    stopka.AddRow(QStringLiteral("W"), 100);
    stopka.AddField(QStringLiteral("Strona"), QStringLiteral("K"), QStringLiteral("W"));
    // Runs from CountAndModifyRecords, when all pages exist, so the total is final. The page
    // number comes in from zero, hence the + 1.
    stopka.OnModification = [](TMPrintBand& b, TMPrintDocument& d, int strona, int) {
        b.FieldByName(QStringLiteral("Strona"))
            .SetText(QStringLiteral("%1 / %2").arg(strona + 1).arg(d.GetPageCount()));
    };

    // Must come before the records, since it decides where pages break. Without it 8 records would
    // fit under the header, and the last would lie where the footer goes.
    dokument.SetFooterReserve(100);
    dokument.AddRecordsInOneColumnEx(
        pasmo, 25, [&](TMPrintDocument&, TMPrintPage& s) { s.AddHeaderBandImage(naglowek); });
    dokument.CountAndModifyRecords(stopka);

    // 1000 high, 200 of header and 100 of footer leave 7 records a page.
    ASSERT_EQ(dokument.GetPageCount(), 4);
    EXPECT_EQ(dokument.Page(0).Records().size(), 7u);
    EXPECT_EQ(dokument.Page(3).Records().size(), 4u);
    EXPECT_EQ(dokument.Page(1).Records().front()->Text(QStringLiteral("Nazwa")), QStringLiteral("Towar 8"));
    // The header is added while the pages fill and the footer after them, so they are the first
    // and last items of the page.
    EXPECT_EQ(dokument.Page(1).Items().front().Text(QStringLiteral("Tytul")), QStringLiteral("Spis"));
    EXPECT_EQ(dokument.Page(1).Items().back().Text(QStringLiteral("Strona")), QStringLiteral("2 / 4"));
    // The footer is 100 high and ends at the bottom edge: 1000 - 100.
    EXPECT_EQ(dokument.Page(1).Items().back().Rect.y(), 900);
    EXPECT_TRUE(miejsca[6].LastOnPage);
    EXPECT_FALSE(miejsca[5].LastOnPage);
    EXPECT_EQ(miejsca[7].PositionOnPage, 0);
    EXPECT_EQ(miejsca[8].PositionOnPage, 1);
    // The last record of all counts as last on its page although that page has room left.
    EXPECT_TRUE(miejsca[24].LastOnPage);
}

TEST(PrintFramework, WrappedTextGrowsItsRowAndMissingNamesFail)
{
    TMPrintBand pasmo = PasmoWiersza();
    TMPrintField& pole = pasmo.FieldByName(QStringLiteral("Nazwa"));
    pole.WordWrap = true;
    pole.Text = QStringLiteral("bardzo długa nazwa towaru która nie mieści się w jednej linii pola, "
                               "ani w dwóch, ani w trzech liniach tego wąskiego pola");
    // The true asks for text mode, where the field is 20 characters wide. The text has about 120
    // characters, so it cannot take fewer than six lines.
    const int linie = int(pole.ComputeTrueLines(pasmo, true).size());
    EXPECT_GE(linie, 6); // 20 characters a line
    TMPrintField* pola[] = {&pole};
    // In text mode the row height is a number of lines, in graphic mode it is in units. The two
    // are adjusted and read separately, by the last argument here and the one of GetTotalHeight.
    pasmo.RowByName(QStringLiteral("W1")).AdjustToFields(pasmo, pola, 1, true, true);
    EXPECT_EQ(pasmo.GetTotalHeight(true), linie);
    pasmo.RowByName(QStringLiteral("W1")).AdjustToFields(pasmo, pola, 1, true, false);
    EXPECT_GT(pasmo.GetTotalHeight(false), 100);

    // Fields and columns asked for by name must exist, or the call throws. A missing style gives
    // null instead, so callers of FindStyle have to check.
    EXPECT_THROW(pasmo.FieldByName(QStringLiteral("Brak")), EMException);
    EXPECT_THROW(pasmo.ColumnByName(QStringLiteral("Brak")), EMException);
    EXPECT_EQ(pasmo.FindStyle(QStringLiteral("Brak")), nullptr);

    // In proportion the columns would be 1165.2 and 776.8 wide; cut to whole units they would add
    // up to 1941. The total has to be exactly the width asked for.
    pasmo.AdjustColumnsToNewWidth(1942);
    EXPECT_EQ(pasmo.GetTotalWidth(), 1942);
    pasmo.RestoreDefaultColumnWidths();
    EXPECT_EQ(pasmo.GetTotalWidth(), 1000);
}

TEST(PrintFramework, WideBandPrintsInHorizontalPartsWithRepeatedColumns)
{
    TMPrintBand pasmo(QStringLiteral("Tabela"));
    // A repeated column is printed in every horizontal part, so its width is taken off the room
    // left for the others.
    pasmo.AddColumn(QStringLiteral("Kod"), 300).Repeated = true;
    for (int i = 0; i < 6; ++i)
        pasmo.AddColumn(QStringLiteral("K%1").arg(i), 400);
    pasmo.AddRow(QStringLiteral("W"), 100);
    pasmo.AddField(QStringLiteral("Kod"), QStringLiteral("Kod"), QStringLiteral("W")).Text =
        QStringLiteral("A1");
    for (int i = 0; i < 6; ++i)
        pasmo.AddField(QStringLiteral("P%1").arg(i), QStringLiteral("K%1").arg(i), QStringLiteral("W")).Text =
            QString::number(i);

    TMPrintDocument dokument(1100, 1000, false);
    // The band is 300 + 6 * 400 = 2700 wide. Its three records need only 300 of the height, so
    // each part stays on one page.
    dokument.AddMultipageRecords(pasmo, 3, {});
    // 300 repeated and two of 400 fit 1100: three parts of one page each.
    ASSERT_EQ(dokument.GetPageCount(), 3);
    for (int s = 0; s < 3; ++s) {
        const TMPlacedRecord& r = *dokument.Page(s).Records().front();
        EXPECT_EQ(dokument.Page(s).GetHorizontalPart(), s);
        EXPECT_EQ(r.Text(QStringLiteral("Kod")), QStringLiteral("A1"));
        // The repeated Kod and two columns of the part's own: part 2 holds Kod, P4 and P5.
        EXPECT_EQ(r.Fields.size(), 3u);
        EXPECT_EQ(r.Text(QStringLiteral("P%1").arg(2 * s)), QString::number(2 * s));
    }
    EXPECT_TRUE(pasmo.Column(1).Active); // the band is given back whole

    // A column wider than the page makes a part of its own; the split still ends.
    pasmo.Column(3).Width = 5000;
    const auto czesci = dokument.SplitColumns(pasmo);
    // The parts are 0 1 2, then 0 3 with the wide column, then 0 4 5, then 0 6.
    ASSERT_EQ(czesci.size(), 4u);
    EXPECT_EQ(czesci[1], (std::vector<int>{0, 3}));
}

TEST(PrintFramework, TemplateFileKeepsBandsAndTellsMissingOnes)
{
    QTemporaryDir katalog;
    const QString sciezka = katalog.filePath(QStringLiteral("Test.m5p"));
    TMPrintBand pasmo = PasmoWiersza();
    pasmo.Column(0).Repeated = true;
    pasmo.FieldByName(QStringLiteral("Ilosc")).SetFrame(3, true);
    pasmo.FieldByName(QStringLiteral("Ilosc")).Fill = QColor(Qt::lightGray);
    {
        // The writing project ends with this block, so what is read below can come only from the
        // file.
        TMPrintProject projekt;
        projekt.SetPath(sciezka);
        projekt.WriteBand(pasmo);
    }
    TMPrintProject projekt;
    projekt.SetPath(sciezka);
    TMPrintBand odczytane;
    // The band was written as "Wiersz": names are found regardless of case. The last argument
    // makes a missing band throw; with false the call just returns false.
    ASSERT_TRUE(projekt.ReadBand(odczytane, QStringLiteral("wiersz"), true));
    EXPECT_EQ(odczytane.ColumnCount(), 2);
    EXPECT_EQ(odczytane.GetTotalWidth(), 1000);
    EXPECT_TRUE(odczytane.Column(0).Repeated);
    EXPECT_EQ(odczytane.FieldByName(QStringLiteral("Nazwa")).Style, QStringLiteral("N"));
    EXPECT_TRUE(odczytane.FieldByName(QStringLiteral("Ilosc")).Frames[3]);
    EXPECT_EQ(odczytane.FieldByName(QStringLiteral("Ilosc")).Fill, QColor(Qt::lightGray));
    EXPECT_FALSE(projekt.ReadBand(odczytane, QStringLiteral("Brak"), false));
    EXPECT_THROW(projekt.ReadBand(odczytane, QStringLiteral("Brak"), true), EMException);

    QFile zly(katalog.filePath(QStringLiteral("Zly.m5p")));
    ASSERT_TRUE(zly.open(QIODevice::WriteOnly));
    zly.write("{ nie json");
    zly.close();
    TMPrintProject bledny;
    bledny.SetPath(zly.fileName());
    // A damaged template must be reported and not pass for one without bands.
    EXPECT_THROW(bledny.LoadAllBands(), EMException);
}

TEST(PrintFramework, PdfHoldsTheFieldTextsAndAFailedBuildWritesNothing)
{
    QTemporaryDir katalog;
    TMPrinter drukarka;
    drukarka.JobTitle = QStringLiteral("Zestawienie");
    drukarka.OnBuildDoc = [](TMPrinter&, TMPrintDocument& d) {
        TMPrintBand pasmo = PasmoWiersza();
        pasmo.OnPlacement = [](TMPrintBand& b, TMPrintDocument&, const TMPrintPlacement& m) {
            b.FieldByName(QStringLiteral("Nazwa")).SetText(QStringLiteral("Żółć %1").arg(m.Index));
            b.FieldByName(QStringLiteral("Ilosc")).SetText(QString::number(m.Index * 10));
        };
        d.AddRecordsInOneColumn(pasmo, 40);
    };
    const QString sciezka = katalog.filePath(QStringLiteral("a.pdf"));
    drukarka.ExportToPDFWithoutPreview(sciezka);
    // 29 records fit in 2970, which leaves 11 of the 40 for the second page.
    ASSERT_EQ(drukarka.Document()->GetPageCount(), 2); // 2970 high, 100 a record
    const QString tekst = TekstPDF(sciezka);
    EXPECT_TRUE(tekst.contains(QStringLiteral("Żółć 0"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(QStringLiteral("Żółć 39")));
    // The quantity of the last record, 39 * 10, so the second column reaches the PDF too.
    EXPECT_TRUE(tekst.contains(QStringLiteral("390")));
    // The extracted text has one form feed for each page.
    EXPECT_EQ(tekst.count(QLatin1Char('\f')), 2);

    // The exception has to reach the caller through the export, and no empty or partial file may
    // remain at the path.
    drukarka.OnBuildDoc = [](TMPrinter&, TMPrintDocument&) { throw EMException(QStringLiteral("błąd")); };
    const QString druga = katalog.filePath(QStringLiteral("b.pdf"));
    EXPECT_THROW(drukarka.ExportToPDFWithoutPreview(druga), EMException);
    EXPECT_FALSE(QFile::exists(druga));
}

// A printout's PDF carries its documents' data: it is its owner's alone, and never goes into a file another
// account planted in the folder (refused with the reason, left as it was) nor through a link.
TEST(PrintFramework, PdfIsItsOwnersAloneAndGoesIntoNoFileOfAnotherAccount)
{
    QTemporaryDir katalog;
    TMPrinter drukarka;
    drukarka.OnBuildDoc = [](TMPrinter&, TMPrintDocument& d) {
        TMPrintBand pasmo = PasmoWiersza();
        d.AddRecordsInOneColumn(pasmo, 1);
    };
    const QString nowy = katalog.filePath(QStringLiteral("nowy.pdf"));
    drukarka.ExportToPDFWithoutPreview(nowy);
    // Octal mode: reading and writing for the owner, nothing for the group and others.
    EXPECT_EQ(TPlikiPodrzucone::Tryb(nowy), 0600);

    const QString obcy = katalog.filePath(QStringLiteral("obcy.pdf"));
    const QString dowiazanie = katalog.filePath(QStringLiteral("dowiazanie.pdf"));
    TPlikiPodrzucone::Dowiazanie(dowiazanie, nowy);
    QStringList pliki{dowiazanie};
    // The foreign file joins the list only when Obcy returns true; the link is tried in any case.
    if (TPlikiPodrzucone::Obcy(obcy, "obcy"))
        pliki << obcy;
    for (const QString& plik : pliki) {
        SCOPED_TRACE(plik.toStdString());
        QFile przed(plik);
        ASSERT_TRUE(przed.open(QIODevice::ReadOnly));
        const QByteArray tresc = przed.readAll();
        przed.close();
        try {
            drukarka.ExportToPDFWithoutPreview(plik);
            // Reached only if the export returns normally, which would otherwise go unnoticed.
            ADD_FAILURE() << "written";
        } catch (const EMException& e) {
            EXPECT_TRUE(e.MacMessage().contains(QStringLiteral("Wskaż inny plik.")))
                << e.MacMessage().toStdString();
        }
        // Read again by the same path. For the link this reads the file it leads to, so the PDF
        // exported first must be unchanged.
        ASSERT_TRUE(przed.open(QIODevice::ReadOnly));
        EXPECT_EQ(przed.readAll(), tresc);
    }
}

TEST(PrintFramework, TextPrintOnPortUsesTheOwnersControlSequences)
{
    auto drukarki = std::make_unique<TDrukarkiTestowe>(QStringList{QStringLiteral("Biuro")});
    // Taken before the printer set is moved into Ustaw, since the local pointer is empty
    // afterwards. The job list stays within reach through this one.
    auto zadania = drukarki->Zadania;
    TMDrukarkiSystemowe::Ustaw(std::move(drukarki));
    TMPrinter drukarka;
    // Leaves the mode to the output: the same printer builds in text mode for the port and in
    // graphic mode for the system printer, as tekstowo shows at the end.
    drukarka.PrintOptions = mpoAuto;
    drukarka.PrintOutput = mpoPort;
    // Three lines a page in text mode, so the four records make two pages.
    drukarka.SetTextHeight(3);
    drukarka.FormFeed = 0;
    // One entry for each build of the document.
    std::vector<bool> tekstowo;
    drukarka.OnBuildDoc = [&](TMPrinter&, TMPrintDocument& d) {
        tekstowo.push_back(d.TextMode());
        TMPrintBand pasmo = PasmoWiersza();
        pasmo.OnPlacement = [](TMPrintBand& b, TMPrintDocument&, const TMPrintPlacement& m) {
            b.FieldByName(QStringLiteral("Nazwa")).SetText(QStringLiteral("T%1").arg(m.Index));
            b.FieldByName(QStringLiteral("Ilosc")).SetText(QStringLiteral("5"));
        };
        d.AddRecordsInOneColumn(pasmo, 4);
    };
    // For kind 2 the handler puts its own sequence in the buffer and reports it as handled. It
    // shows up in the output as the single form feed between T2 and T3, with none after the last
    // page.
    drukarka.OnGetSpecialBuffer = [](TMPrinter&, QString& bufor, QList<int>& zbior, bool& obsluzone,
                                     int rodzaj) {
        if (rodzaj == 2) {
            bufor.clear();
            TMPrinter::ConcatenateBuffer(bufor, zbior, QStringLiteral("\f"), 0);
            obsluzone = true;
        }
    };
    int pytan = 0;
    drukarka.OnPageRange = [&](TMPrinter&, bool& zgoda, int&, int&, int, bool, int&) {
        ++pytan, zgoda = true;
    };
    drukarka.SetMinPageCountToQuery(3);
    drukarka.PrintWithoutPreview();
    ASSERT_EQ(zadania->size(), 1u);
    EXPECT_EQ(pytan, 0); // two pages, asked from three on
    EXPECT_EQ(zadania->at(0).Port, QStringLiteral("LPT1"));
    // The name is padded to its 20 characters, so the 5 starts in the next column. Nothing pads
    // the end of the line, which closes with CR LF.
    EXPECT_EQ(
        QString::fromLatin1(zadania->at(0).Dane),
        QStringLiteral("T0                  5\r\nT1                  5\r\nT2                  5\r\n\fT3    "
                       "              5\r\n"));

    // Graphic print on the current system printer, the page range refused: nothing printed.
    drukarka.PrintOutput = mpoPrinter;
    // From one page on, so that even the single page of the graphic print asks for its range.
    drukarka.SetMinPageCountToQuery(1);
    drukarka.OnPageRange = [](TMPrinter&, bool& zgoda, int&, int&, int, bool, int&) { zgoda = false; };
    drukarka.PrintWithoutPreview();
    // Still only the port job. The document was built before the question, which is why tekstowo
    // gets an entry for this run as well.
    EXPECT_EQ(zadania->size(), 1u);
    // With no handler there is nobody to ask, and printing goes ahead although the page count
    // reaches the limit.
    drukarka.OnPageRange = nullptr;
    drukarka.SetCopies(2);
    drukarka.JobTitle = QStringLiteral("Praca");
    drukarka.PrintWithoutPreview();
    ASSERT_EQ(zadania->size(), 2u);
    EXPECT_EQ(zadania->at(1).Drukarka, QStringLiteral("Biuro"));
    EXPECT_EQ(zadania->at(1).Kopie, 2);
    // Graphic pages are measured in units and not in the three text lines set above: four records
    // of 100 fit one page.
    EXPECT_EQ(zadania->at(1).Stron, 1);
    EXPECT_EQ(tekstowo, (std::vector<bool>{true, false, false}));
    // Ustaw works on the class, so the test printers would otherwise serve the tests that follow.
    TMDrukarkiSystemowe::Ustaw(nullptr);
}

namespace
{
// Whether any pixel of the rows [od, do) of the image is dark, as text is.
bool CiemneWierszach(const QImage& obraz, int odX, int doX, int od, int doY)
{
    // Both ranges leave out their end. By qGray pure red is 87 and pure blue 39, so both count as
    // dark, while yellow is 215. Callers must therefore keep the red picture and the blue frame
    // out of the area.
    for (int y = od; y < doY; ++y)
        for (int x = odX; x < doX; ++x)
            if (qGray(obraz.pixel(x, y)) < 100)
                return true;
    return false;
}
} // namespace

TEST(PrintFramework, TemplateFieldsDrawTheirPictureFramesAndTextByAlignmentSpacingAndMargins)
{
    // A red picture of 10 by 10 pixels whose bottom-left pixel names the see-through colour.
    QImage obrazek(10, 10, QImage::Format_RGB32);
    obrazek.fill(Qt::red);
    // y grows downwards, so (0, 9) is the bottom-left pixel. The format has no alpha channel: what
    // is see-through follows from this colour alone.
    obrazek.setPixelColor(0, 9, Qt::green);
    obrazek.setPixelColor(1, 8, Qt::green);
    QByteArray png;
    QBuffer bufor(&png);
    bufor.open(QIODevice::WriteOnly);
    obrazek.save(&bufor, "PNG");

    QTemporaryDir katalog;
    const QString sciezka = katalog.filePath(QStringLiteral("Obraz.m5p"));
    QFile plik(sciezka);
    ASSERT_TRUE(plik.open(QIODevice::WriteOnly));
    // The template is written by hand, so the reader is checked on its own and not against what
    // WriteBand produces.
    plik.write(R"({"bands": [{"name": "Pole", "columns": [{"name": "K", "width": 400}],
        "rows": [{"name": "W", "height": 200}],
        "styles": [{"name": "S", "size": 9, "alignment": 2, "spacing": 2, "margins": [1, 0, 1, 0]}],
        "fields": [{"name": "P", "column": "K", "row": "W", "style": "S", "text": "A\nB",
                    "frames": "T", "frameWidths": [0, 3, 0, 0], "frameColor": "#0000ff", "fill": "#ffff00",
                    "verticalAlignment": 2, "pictureScale": 254, "picture": ")" +
               png.toBase64() + R"("}]}]})");
    plik.close();

    TMPrintProject projekt;
    projekt.SetPath(sciezka);
    TMPrintBand pasmo;
    ASSERT_TRUE(projekt.ReadBand(pasmo, QStringLiteral("Pole"), true));
    // Draws one record on a fresh page, one unit to a pixel: the field of 400 by 200 fills the
    // upper half of the image. The white fill is needed because a new QImage has undefined
    // contents.
    const auto rysuj = [](TMPrintBand& b) {
        TMPrintDocument dokument(400, 400, false);
        dokument.AddRecordsInOneColumn(b, 1);
        QImage strona(400, 400, QImage::Format_RGB32);
        strona.fill(Qt::white);
        QPainter plotno(&strona);
        dokument.DrawPage(plotno, 0, 0);
        return strona;
    };
    const QImage strona = rysuj(pasmo);
    EXPECT_EQ(strona.pixelColor(395, 195), QColor(Qt::red)) << "the picture sits bottom right";
    EXPECT_EQ(strona.pixelColor(390, 199), QColor(Qt::yellow)) << "its see-through colour shows the fill";
    // Ten pixels at scale 254 take ten units, so the picture begins at x = 390 and only the fill
    // is seen here.
    EXPECT_EQ(strona.pixelColor(380, 150), QColor(Qt::yellow)) << "the picture keeps its size at its scale";
    EXPECT_EQ(strona.pixelColor(200, 1), QColor(Qt::blue));
    EXPECT_EQ(strona.pixelColor(200, 2), QColor(Qt::blue)) << "a frame of width 3 is thicker than one";
    EXPECT_NE(strona.pixelColor(5, 199), QColor(Qt::black)) << "no frame on the sides not asked for";
    // Two lines two line heights apart, at the bottom: nothing written in the upper part.
    EXPECT_FALSE(CiemneWierszach(strona, 0, 380, 8, 70));
    EXPECT_TRUE(CiemneWierszach(strona, 0, 380, 70, 200));

    // The same field left at the defaults writes from the top.
    pasmo.FieldByName(QStringLiteral("P")).VerticalAlignment = 0;
    const QImage odGory = rysuj(pasmo);
    EXPECT_TRUE(CiemneWierszach(odGory, 0, 380, 8, 50));

    // Written back and read again, the template keeps every look of the field and its style.
    projekt.WriteBand(pasmo);
    TMPrintProject ponownie;
    ponownie.SetPath(sciezka);
    TMPrintBand odczytane;
    ASSERT_TRUE(ponownie.ReadBand(odczytane, QStringLiteral("Pole"), true));
    const TMPrintField& pole = odczytane.FieldByName(QStringLiteral("P"));
    // Index 1 is the top side: the template gives 3 as its second width and asks for the frame
    // "T".
    EXPECT_EQ(pole.FrameWidths[1], 3);
    EXPECT_EQ(pole.FrameColor, QColor(Qt::blue));
    EXPECT_EQ(pole.PictureScale, 254);
    // The picture passes through the file as text and must come back with its size in pixels.
    EXPECT_EQ(pole.Picture.size(), QSize(10, 10));
    const TMPrintStyle& styl = *odczytane.FindStyle(QStringLiteral("S"));
    EXPECT_EQ(styl.Spacing, 2);
    EXPECT_EQ(styl.Margins[0], 1);
    EXPECT_EQ(styl.Margins[1], 0);
    // The template does not mention this setting, so the default has to survive writing and
    // reading.
    EXPECT_FALSE(styl.BitmapText);
}
