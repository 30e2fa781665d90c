/*
 * Runs print-outs with the windows replaced by callbacks. A test registers the print services,
 * installs a TOkna set and starts a print-out; the checks run partly inside the preview callback,
 * on the built document, and partly afterwards, on the jobs in Zadania. UstawOkna works on the
 * class and not on one printer, so each test ends by installing an empty set.
 */
#include "exchange/WydrukZPodgladem.h"
#include "platform/korvel/MPrintBand.h"
#include "platform/korvel/MPrintDocument.h"
#include "platform/qordb/ui/FmQORPrintPreview.h"
#include "printing/DrukujLubEksportujTabele.h"
#include "printing/ui/UslugiWydrukow.h"
#include "framework/ui/FmQORPageRange.h"
#include "tests/framework/OknaTestowe.h"
#include "tests/printing/DrukarkaTest.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTimer>

namespace
{
// Records of one text each, about fifteen to a page.
void Wiersze(TMPrintDocument& d, const QString& tekst, int ile)
{
    TMPrintBand b(QStringLiteral("B"));
    b.AddColumn(QStringLiteral("K"), 1000);
    b.AddRow(QStringLiteral("W"), 150);
    b.AddField(QStringLiteral("T"), QStringLiteral("K"), QStringLiteral("W")).Text = tekst;
    d.AddRecordsInOneColumn(b, ile);
}
} // namespace

// The preview window over a real document: its pages, printing and the export types of the printer.
TEST_F(DrukarkaTest, PreviewShowsThePagesAndPrintsFromThem)
{
    ZarejestrujUslugiWydrukow();
    Zapisz(false, QStringLiteral("Wydruki/PDFDriver"), QStringLiteral("PDF Writer"));
    // Counts the calls of the preview callback: the checks inside it would pass unnoticed if it
    // were not called.
    int pokazan = 0;
    TDmQORDrukarka::TOkna okna;
    okna.Podglad = [&](TMPrinter& d) {
        TFmQORPrintPreview okno(d);
        ++pokazan;
        EXPECT_EQ(okno.findChild<QLabel*>(QStringLiteral("LbStrona"))->text(), QStringLiteral("z 2"));
        // The box counts pages from one and BiezacaStrona from zero, so 2 here is page 1 there.
        okno.findChild<QSpinBox*>(QStringLiteral("EdStrona"))->setValue(2);
        EXPECT_EQ(okno.BiezacaStrona(), 1);
        EXPECT_FALSE(okno.findChild<QLabel*>(QStringLiteral("ImStrona"))->pixmap().isNull());
        QStringList eksporty;
        for (QPushButton* p : okno.findChildren<QPushButton*>(QStringLiteral("SbEksport")))
            eksporty << p->text();
        // The whole list is compared, so a second export button fails the test as well.
        EXPECT_EQ(eksporty, QStringList{QStringLiteral("PDF (przez drukarkę systemową)")});
        // It opens within the screen, wide enough for its buttons.
        const QSize wolne = okno.screen()->availableGeometry().size();
        EXPECT_LE(okno.width(), wolne.width());
        EXPECT_LE(okno.height(), wolne.height());
        EXPECT_GE(okno.width(), okno.minimumSizeHint().width());
        okno.resize(700, 500);
        okno.grab().save(QStringLiteral("/tmp/podglad_wydruku.png"));
        // Prints while the window still lives; the job is looked at only after DrukujZPodgladem
        // has returned.
        okno.findChild<QPushButton*>(QStringLiteral("SbDrukuj"))->click();
    };
    TDmQORDrukarka::UstawOkna(okna);
    TDmQORDrukarka& drukarka = *Wykazy->PodajDrukarke();
    drukarka.DrukujZPodgladem(
        mpoGraphic, QStringLiteral("Podgląd"),
        [](TMPrintDocument& d, TPostep&) { Wiersze(d, QStringLiteral("Pozycja podglądu"), 30); },
        QStringLiteral("Zadanie"), 1);
    EXPECT_EQ(pokazan, 1);
    ASSERT_EQ(Zadania->size(), 1u);
    EXPECT_EQ(Zadania->at(0).Drukarka, QStringLiteral("Biuro"));
    // 30 records at fifteen a page, the same two pages that the label showed.
    EXPECT_EQ(Zadania->at(0).Stron, 2);
    // The callback refers to locals of this test, so it must not stay installed after they are
    // gone.
    TDmQORDrukarka::UstawOkna({});
}

// A simple print-out with preview, as the stock-taking rejects print it: records of text, or bands of its own
// on the framework's document.
TEST_F(DrukarkaTest, SimplePrintOutFillsTheFrameworkDocument)
{
    ZarejestrujUslugiWydrukow();
    std::vector<QString> teksty;
    TDmQORDrukarka::TOkna okna;
    okna.Podglad = [&](TMPrinter& d) {
        // Takes the first field of each record in page order; joining its lines makes the result
        // independent of where the text wraps.
        for (int s = 0; s < d.Document()->GetPageCount(); ++s)
            for (const TMPlacedRecord* r : d.Document()->Page(s).Records())
                teksty.push_back(r->Fields.front().Lines.join(QLatin1Char(' ')));
    };
    TDmQORDrukarka::UstawOkna(okna);
    TZlecenieWydruku zlecenie;
    zlecenie.Rodzaj = mpoGraphic;
    zlecenie.Tytul = QStringLiteral("Odrzucone pozycje");
    zlecenie.Pasma = [](TDokumentWydruku& d, TPostep*) {
        TPasmoWydruku pasmo;
        pasmo.Tekst = QStringLiteral("Linia 1: brak towaru");
        pasmo.DopasujDo(d.PodajSzerokosc());
        d.DodajRekord(pasmo);
        // Inside a lambda ASSERT leaves only the lambda. The test goes on, and the comparison at
        // the end then misses the second text.
        ASSERT_NE(d.DokumentRamowy(), nullptr);
        TMPrintBand wlasne(QStringLiteral("Wlasne"));
        wlasne.AddColumn(QStringLiteral("K"), 500);
        wlasne.AddRow(QStringLiteral("W"), 50);
        wlasne.AddField(QStringLiteral("P"), QStringLiteral("K"), QStringLiteral("W")).Text =
            QStringLiteral("własne");
        // Goes to the same document as DodajRekord above, so this record must come second in the
        // collected texts.
        d.DokumentRamowy()->AddRecordsInOneColumn(wlasne, 1);
    };
    DrukujZPodgladem(*Wykazy, zlecenie);
    EXPECT_EQ(teksty,
              (std::vector<QString>{QStringLiteral("Linia 1: brak towaru"), QStringLiteral("własne")}));
    TDmQORDrukarka::UstawOkna({});
}

// The range dialog offers the document's pages as the user counts them, and the last one can be printed alone.
TEST_F(DrukarkaTest, PageRangeOffersEveryPageAndPrintsTheLastOne)
{
    ZarejestrujUslugiWydrukow();
    TDmQORDrukarka::TOkna okna;
    // No preview window here: the callback prints at once, which brings up the range dialog.
    okna.Podglad = [](TMPrinter& d) { d.Print(); };
    okna.WybierzZakresStron = &PokazZakresStron;
    TDmQORDrukarka::UstawOkna(okna);
    TDmQORDrukarka& drukarka = *Wykazy->PodajDrukarke();
    QString oferta;
    // Has to be set up before the print-out starts, because the dialog opens and closes within
    // DrukujZPodgladem.
    OknaTestowe::PodczasOkna<TFmQORPageRange>([&](TFmQORPageRange& okno) {
        // Read before anything is typed, so it holds the range the dialog offers by itself.
        oferta = okno.EdOdStrony->text() + u'-' + okno.EdDoStrony->text();
        // The end stays at the offered 4, which makes the range 4 to 4.
        okno.EdOdStrony->setText(QStringLiteral("4"));
        okno.EdDoStrony->setFocus();
        okno.EdIleKopii->setFocus();
        OknaTestowe::Klawisz(&okno, Qt::Key_Return);
    });
    drukarka.DrukujZPodgladem(
        mpoGraphic, QStringLiteral("Zakres"),
        [](TMPrintDocument& d, TPostep&) { Wiersze(d, QStringLiteral("Wiersz"), 60); },
        QStringLiteral("Zadanie"), 0);
    EXPECT_EQ(oferta, QStringLiteral("1-4"));
    ASSERT_EQ(Zadania->size(), 1u);
    // Page 4 of the dialog is index 3 in the job, and 4 to 4 is a single page.
    EXPECT_EQ(Zadania->at(0).OdStrony, 3);
    EXPECT_EQ(Zadania->at(0).Stron, 1);
    TDmQORDrukarka::UstawOkna({});
}
