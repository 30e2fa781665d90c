/*
 * Follows print-outs from the building function to where they end: a PDF file written directly, a
 * preview, or a job on a virtual PDF printer. Linie supplies the building function, the module
 * runs it on a document, and the result is read back with TekstPDF, from the preview's document or
 * from the job list of the test printers. The preview window and the progress runner are replaced
 * through UstawOkna and UstawWykonawcePostepu. Neither belongs to a module, so the tests that set
 * them put empty ones back at the end.
 */
#include "framework/Postep.h"
#include "framework/QORPrzerwanie.h"
#include "platform/korvel/MPrintBand.h"
#include "tests/printing/DrukarkaTest.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace
{
// One band "Tekst" of one field, a record per line given.
TDmQORDrukarka::TBudowanie Linie(QStringList linie)
{
    // The builder keeps its own copy of the lines, so it may outlive the caller's list.
    // OnPlacement only refers to that copy and must not be called once the builder is gone.
    return [linie](TMPrintDocument& d, TPostep&) {
        TMPrintBand pasmo(QStringLiteral("Linia"));
        pasmo.AddColumn(QStringLiteral("K"), d.GetPageWidth());
        pasmo.AddRow(QStringLiteral("W"), 60);
        pasmo.AddField(QStringLiteral("Tekst"), QStringLiteral("K"), QStringLiteral("W"));
        // The record's index picks its line: one line makes one record, with Index 0.
        pasmo.OnPlacement = [&linie](TMPrintBand& b, TMPrintDocument&, const TMPrintPlacement& m) {
            b.FieldByName(QStringLiteral("Tekst")).SetText(linie[m.Index]);
        };
        d.AddRecordsInOneColumn(pasmo, int(linie.size()));
    };
}

} // namespace

TEST_F(DrukarkaTest, DirectPdfNamesAreCleanedAndNeverOverwrite)
{
    QTemporaryDir katalog;
    struct Przypadek {
        QString Nazwa, Tytul, Plik;
    };
    // The name is used first, then the title, then "Qorvana_7". Outer spaces go and forbidden
    // characters turn into "_": " a:b/c " becomes "a_b_c". Only the last extension is replaced, so
    // "Raport.2024.xls" keeps ".2024", and an existing ".PDF" stays as written. In "co?\tto.. "
    // the "?" and the tab leave a single "_", and the last dot counts as an empty extension, hence
    // "co_to..pdf".
    const std::vector<Przypadek> przypadki = {
        {{}, {}, QStringLiteral("Qorvana_7.pdf")},
        {QStringLiteral(" a:b/c "), {}, QStringLiteral("a_b_c.pdf")},
        {{}, QStringLiteral("Spis z natury"), QStringLiteral("Spis z natury.pdf")},
        {QStringLiteral("Raport.2024.xls"), {}, QStringLiteral("Raport.2024.pdf")},
        {QStringLiteral("Duzy.PDF"), {}, QStringLiteral("Duzy.PDF")},
        {QStringLiteral("co?\tto.. "), {}, QStringLiteral("co_to..pdf")},
        // A name ending in a dot has an empty extension, which ".pdf" replaces: the rest of the name stays.
        {{}, QStringLiteral("ABC Sp. z o.o."), QStringLiteral("ABC Sp. z o.o.pdf")},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.Plik.toStdString());
        const QString sciezka =
            Modul->EksportujDoPDF(2, p.Tytul, Linie({QStringLiteral("Pozycja pierwsza")}), p.Nazwa, 1, {}, {},
                                  katalog.path() + QStringLiteral("//"));
        // The folder was given with two slashes at its end; the returned path has one.
        EXPECT_EQ(sciezka, katalog.path() + QLatin1Char('/') + p.Plik);
        EXPECT_TRUE(TekstPDF(sciezka).contains(QStringLiteral("Pozycja pierwsza")));
    }
    // Dots alone would name a hidden file: the default name serves.
    QTemporaryDir kropki;
    // This needs a folder of its own: katalog already holds "Qorvana_7.pdf" from the table, so the
    // name would get a stamp there.
    EXPECT_EQ(Modul->EksportujDoPDF(2, {}, Linie({QStringLiteral("x")}), QStringLiteral(" . . "), 1, {}, {},
                                    kropki.path()),
              kropki.filePath(QStringLiteral("Qorvana_7.pdf")));
    // The same name again: "_" and the stamp, the first file left as it was.
    const QString druga = Modul->EksportujDoPDF(2, {}, Linie({QStringLiteral("druga")}),
                                                QStringLiteral("a:b/c"), 1, {}, {}, katalog.path());
    EXPECT_TRUE(QFileInfo(druga).fileName().startsWith(QStringLiteral("a_b_c_20"))) << druga.toStdString();
    EXPECT_TRUE(druga.endsWith(QStringLiteral(".pdf")));
    EXPECT_TRUE(TekstPDF(druga).contains(QStringLiteral("druga")));
    EXPECT_FALSE(TekstPDF(katalog.filePath(QStringLiteral("a_b_c.pdf"))).contains(QStringLiteral("druga")));

    // No folder anywhere: refused, never the root.
    Modul->KatalogWewnPDF.clear();
    // An export without a folder argument falls back on KatalogWewnPDF, which is empty here; the
    // next one finds a folder in it and writes there.
    EXPECT_THROW(Modul->EksportujDoPDF(2, {}, Linie({QStringLiteral("x")}), QStringLiteral("x"), 1),
                 EMException);
    Modul->KatalogWewnPDF = katalog.path() + QStringLiteral("/");
    EXPECT_EQ(Modul->EksportujDoPDF(2, {}, Linie({QStringLiteral("x")}), QStringLiteral("wewn"), 1),
              katalog.filePath(QStringLiteral("wewn.pdf")));

    // A file to be mailed: in the program's private folder under its own name, the user's alone, and a second
    // of the same name is a file of its own.
    const QByteArray tmp = qgetenv("TMPDIR");
    // The private folders are made under TMPDIR, so pointing it at katalog lets them be recognised
    // by path and removed together with it.
    qputenv("TMPDIR", QFile::encodeName(katalog.path()));
    Modul->EksportNaEmail = true;
    const QString email = Modul->EksportujDoPDF(2, {}, Linie({QStringLiteral("poczta")}), QStringLiteral("z"), 1);
    const QString email2 = Modul->EksportujDoPDF(2, {}, Linie({QStringLiteral("poczta 2")}), QStringLiteral("z"), 1);
    Modul->EksportNaEmail = false;
    // An unset variable was read as a null array; writing that back would leave an empty TMPDIR
    // instead of none.
    if (tmp.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", tmp);
    for (const QString& plik : {email, email2}) {
        EXPECT_TRUE(plik.startsWith(katalog.filePath(QStringLiteral("trelvo-")))) << plik.toStdString();
        EXPECT_EQ(QFileInfo(plik).fileName(), QStringLiteral("z.pdf"));
        EXPECT_EQ(QFile::permissions(plik) & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
    }
    EXPECT_NE(email, email2);
    EXPECT_TRUE(TekstPDF(email).contains(QStringLiteral("poczta")));
    // "poczta" is also part of "poczta 2", so the line above would pass on an overwritten file
    // too; this one tells them apart.
    EXPECT_FALSE(TekstPDF(email).contains(QStringLiteral("poczta 2")));
}

TEST_F(DrukarkaTest, EveryWayOutClearsTheCallbacksAndTheCopies)
{
    QTemporaryDir katalog;
    int przed = 0, po = 0;
    const TDmQORDrukarka::TZdarzenie naPrzed = [&](TDmQORDrukarka&) { ++przed; };
    const TDmQORDrukarka::TZdarzenie naPo = [&](TDmQORDrukarka&) { ++po; };
    // One record is built before the exception, so the failure meets a document that already has
    // content.
    const TDmQORDrukarka::TBudowanie blad = [](TMPrintDocument& d, TPostep& postep) {
        Linie({QStringLiteral("a")})(d, postep);
        throw EMException(QStringLiteral("błąd budowania"));
    };
    // Run after good and failed jobs alike: no callback may stay behind for the next job, and the
    // number of copies must be back at 1.
    const auto sprawdz = [&](TMPrinter& drukarka) {
        EXPECT_FALSE(Modul->BudujWydruk);
        EXPECT_FALSE(Modul->PrzedBudowaniem);
        EXPECT_FALSE(Modul->PoBudowaniu);
        EXPECT_EQ(drukarka.Copies(), 1);
    };
    EXPECT_THROW(Modul->EksportujDoPDF(2, {}, blad, QStringLiteral("b"), 3, naPrzed, naPo, katalog.path()),
                 EMException);
    sprawdz(Modul->Drukarka);
    EXPECT_EQ(przed, 1);
    // The closing callback runs even though the building failed.
    EXPECT_EQ(po, 1);
    EXPECT_EQ(Modul->Dokument, nullptr); // the failed document went with its pages

    int podgladow = 0;
    // The second function stands in for the preview window. It sees a finished document and the
    // job's 4 copies, which are set back to 1 only after it returns.
    TDmQORDrukarka::UstawOkna({{},
                               [&](TMPrinter& d) {
                                   ++podgladow;
                                   EXPECT_EQ(d.Copies(), 4);
                                   EXPECT_EQ(
                                       d.Document()->Page(0).Records().front()->Text(QStringLiteral("Tekst")),
                                       QStringLiteral("podgląd"));
                               },
                               {}});
    Modul->DrukujZPodgladem(2, QStringLiteral("Podgląd"), Linie({QStringLiteral("podgląd")}),
                            QStringLiteral("Zadanie"), 4, naPrzed, naPo);
    EXPECT_EQ(podgladow, 1);
    sprawdz(Modul->Drukarka);
    EXPECT_THROW(Modul->DrukujZPodgladem(2, {}, blad, {}, 2, naPrzed, naPo), EMException);
    sprawdz(Modul->Drukarka);
    // One call each from the failed export, the good preview and the failed preview.
    EXPECT_EQ(po, 3);

    // A preview of a text job while the port is chosen shows on the printer and goes back to the port.
    Zapisz(false, QStringLiteral("Wydruki/PrintOutput"), 1);
    // Starts as the port, so mpoPrinter can only have come from the preview function.
    TMPrintOutput wPodgladzie = mpoPort;
    TDmQORDrukarka::UstawOkna({{}, [&](TMPrinter& d) { wPodgladzie = TMPrintOutput(d.PrintOutput); }, {}});
    Modul->DrukujZPodgladem(mpoText, {}, Linie({QStringLiteral("x")}), {}, 1);
    EXPECT_EQ(wPodgladzie, mpoPrinter);
    EXPECT_EQ(Modul->Drukarka.PrintOutput, mpoPort);
    // The functions refer to locals of this test, so they must not stay registered after it.
    TDmQORDrukarka::UstawOkna({});
}

TEST_F(DrukarkaTest, NoControlSequencesFeedPagesBySetting)
{
    Modul->SekwencjeSterujace = 2;
    Modul->Drukarka.FormFeed = 3;
    // With 2 chosen, FormFeed decides which buffer carries the form feed: 3 puts it in buffer 1
    // and leaves buffer 2 empty, 2 puts it in buffer 2, and 0 leaves buffer 1 empty. Buffer 8 ends
    // the line whether 2 or 1 is chosen.
    EXPECT_EQ(Modul->Drukarka.SpecialBuffer(1), QStringLiteral("\f"));
    EXPECT_EQ(Modul->Drukarka.SpecialBuffer(2), QString());
    EXPECT_EQ(Modul->Drukarka.SpecialBuffer(8), QStringLiteral("\r\n"));
    EXPECT_EQ(Modul->Drukarka.SpecialBuffer(3), QString());
    Modul->Drukarka.FormFeed = 2;
    EXPECT_EQ(Modul->Drukarka.SpecialBuffer(2), QStringLiteral("\f"));
    Modul->Drukarka.FormFeed = 0;
    EXPECT_EQ(Modul->Drukarka.SpecialBuffer(1), QString());
    Modul->SekwencjeSterujace = 1;
    EXPECT_EQ(Modul->Drukarka.SpecialBuffer(3), QString());
    EXPECT_EQ(Modul->Drukarka.SpecialBuffer(8), QStringLiteral("\r\n"));
    Modul->SekwencjeSterujace = 0;
    // The literal is split because "E" is a hex digit and would otherwise be taken into the \x1b
    // escape.
    EXPECT_EQ(Modul->Drukarka.SpecialBuffer(3), QStringLiteral("\x1b"
                                                               "E"));
}

TEST_F(DrukarkaTest, VirtualPdfPrinterWritesUnderTheJobTitleAndTheWaitTellsAMissingFile)
{
    QTemporaryDir katalog;
    // Jobs sent to this printer leave a file in katalog, so the export finds what it waits for.
    Drukarki->PlikiPDFDrukarki = QStringLiteral("PDF Writer");
    Drukarki->PlikiPDFDo = katalog.path();
    Zapisz(false, QStringLiteral("Wydruki/PDFDriver"), QStringLiteral("PDF Writer"));
    Zapisz(false, QStringLiteral("Wydruki/PDFFolder"), katalog.path() + QStringLiteral("\\\\"));
    auto postep = std::make_shared<TPostepTestowy>();
    UstawPostepTestowy(postep);
    Modul->WczytajUstawienia();
    const QString sciezka =
        Modul->EksportujPrzezDrukarkePDF(2, {}, Linie({QStringLiteral("wirtualny")}),
                                         QStringLiteral("Raport.2024.xls"), 2, {}, {}, true, true);
    // The name is cut at its first dot here, unlike in the direct export, where "Raport.2024.xls"
    // gives "Raport.2024.pdf". With the full path switched off, the job title is the bare file
    // name.
    EXPECT_EQ(sciezka, katalog.filePath(QStringLiteral("Raport.pdf")));
    ASSERT_EQ(Zadania->size(), 1u);
    EXPECT_EQ(Zadania->at(0).Drukarka, QStringLiteral("PDF Writer"));
    EXPECT_EQ(Zadania->at(0).Tytul, QStringLiteral("Raport.pdf"));
    EXPECT_EQ(Zadania->at(0).Kopie, 2);
    EXPECT_EQ(Modul->DrukarkaPDF.Copies(), 1);
    EXPECT_TRUE(TekstPDF(sciezka).contains(QStringLiteral("wirtualny")));
    EXPECT_TRUE(postep->Teksty1.contains(QStringLiteral("Eksport do PDF")));

    // A driver that writes elsewhere: the wait says so after 4 s and lasts till the user stops it.
    Drukarki->PlikiPDFDrukarki.clear();
    // The job reads the settings again once its name is made.
    Modul->PelnaSciezkaPDF = true;
    Zapisz(false, QStringLiteral("Wydruki/FullPDFPath"), 1);
    Zapisz(false, QStringLiteral("Wydruki/WaitForPDF"), 1);
    postep->Teksty3.clear();
    // The progress asks for a stop once this text has appeared on the third line; without it the
    // wait would not end.
    postep->StopPo = QStringLiteral("Nie znaleziono pliku. Możliwy błąd konfiguracji!");
    const QString brak = Modul->EksportujPrzezDrukarkePDF(
        2, QStringLiteral("Brak"), Linie({QStringLiteral("x")}), {}, 1, {}, {}, false, true);
    // Stopping the wait does not fail the export: the expected path is returned although no file
    // is there. With the full path switched on, it is also the job title.
    EXPECT_EQ(brak, katalog.filePath(QStringLiteral("Brak.pdf")));
    EXPECT_EQ(Zadania->back().Tytul, brak);
    // Zapisz drops a text equal to the last one, so repeated rounds of waiting leave one entry
    // each.
    EXPECT_EQ(postep->Teksty3,
              (QStringList{QString(), QStringLiteral("oczekiwanie na plik..."), postep->StopPo}));
    // The runner holds the progress and would otherwise serve later tests too.
    UstawWykonawcePostepu({});

    // No PDF printer configured: nothing printed, an empty path.
    Modul->NazwaDrukarkiPDF.clear();
    EXPECT_EQ(
        Modul->EksportujPrzezDrukarkePDF(2, {}, Linie({QStringLiteral("x")}), {}, 1, {}, {}, false, true),
        QString());
}
