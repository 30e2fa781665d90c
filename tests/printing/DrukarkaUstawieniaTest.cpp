/*
 * Checks how the module takes its settings from the user's and the installation's stores and
 * writes them back. Raw keys go in through Zapisz, WczytajUstawienia reads them, and the module's
 * public fields or the stores are then compared. The marker "Wydruki/KonfiguracjaGlobalnie" in the
 * installation decides which store is read, so the saving tests follow it as it is set and taken
 * away. SetUp empties the groups once per test; tests that run through several cases therefore
 * remove "Wydruki" between them and build a new module for each case.
 */
#include "platform/korvel/MException.h"
#include "tests/printing/DrukarkaTest.h"
#include "tests/support/UstawieniaBezZapisu.h"

#include <QDir>

TEST_F(DrukarkaTest, FirstStartKeepsTheFormsSettingsPerUser)
{
    // SetUp has removed the stored groups, so the values below are defaults; "Biuro" is the first
    // printer of the fixture's list.
    Modul->WczytajUstawienia();
    EXPECT_FALSE(Modul->KonfiguracjaGlobalna);
    EXPECT_EQ(Modul->KluczGlowny, kgUzytkownik);
    EXPECT_EQ(Modul->NazwaDrukarki, QStringLiteral("Biuro"));
    EXPECT_EQ(Modul->KatalogPDF, QDir::homePath());
    EXPECT_EQ(Modul->Drukarka.PrintOutput, mpoPrinter);
    EXPECT_EQ(Modul->Drukarka.CharSet, 2);
    // Reading wrote nothing into the installation.
    EXPECT_TRUE(Ustawienia::Instalacji()->childGroups().indexOf(QStringLiteral("Wydruki")) < 0);
}

TEST_F(DrukarkaTest, StoredValuesReadAsTheirTableSays)
{
    // The check is a function because the keys end up in fields of different types.
    struct Przypadek {
        const char* Klucz;
        QVariant Wartosc;
        std::function<void(TDmQORDrukarka&)> Sprawdz;
    };
    // Out-of-range values have their own results: CharSet 7 gives 0, not the 2 of a missing key,
    // and FullPDFPath 5 is false where 1 is true. PDFFolder loses outer spaces and its trailing
    // slashes of both kinds, so a lone backslash becomes empty. Printer names match whatever their
    // case and outer spaces, but keep the stored spelling: "laser a4" finds " Laser A4 " and stays
    // in small letters. An unknown Driver falls back to "Biuro", while an unknown PDFDriver leaves
    // no PDF printer.
    const std::vector<Przypadek> przypadki = {
        {"PrintOutput", 5, [](TDmQORDrukarka& m) { EXPECT_EQ(m.Drukarka.PrintOutput, mpoPort); }},
        {"FullPDFPath", 5, [](TDmQORDrukarka& m) { EXPECT_FALSE(m.PelnaSciezkaPDF); }},
        {"FullPDFPath", 1, [](TDmQORDrukarka& m) { EXPECT_TRUE(m.PelnaSciezkaPDF); }},
        {"PDFFolder", QStringLiteral(" /srv/pdf\\/ "),
         [](TDmQORDrukarka& m) { EXPECT_EQ(m.KatalogPDF, "/srv/pdf"); }},
        {"PDFFolder", QStringLiteral("\\"), [](TDmQORDrukarka& m) { EXPECT_EQ(m.KatalogPDF, QString()); }},
        {"CharSet", 7, [](TDmQORDrukarka& m) { EXPECT_EQ(m.Drukarka.CharSet, 0); }},
        {"CharSet", 3, [](TDmQORDrukarka& m) { EXPECT_EQ(m.Drukarka.CharSet, 3); }},
        {"Driver", QStringLiteral("laser a4"),
         [](TDmQORDrukarka& m) { EXPECT_EQ(m.NazwaDrukarki, "laser a4"); }},
        {"Driver", QStringLiteral("Nieznana"),
         [](TDmQORDrukarka& m) { EXPECT_EQ(m.NazwaDrukarki, "Biuro"); }},
        {"PDFDriver", QStringLiteral(" pdf writer "),
         [](TDmQORDrukarka& m) { EXPECT_EQ(m.NazwaDrukarkiPDF, "pdf writer"); }},
        {"PDFDriver", QStringLiteral("Usunięta"),
         [](TDmQORDrukarka& m) { EXPECT_FALSE(m.CzyJestDrukarkaPDF()); }},
        {"Special", QStringLiteral("tekst"), [](TDmQORDrukarka& m) { EXPECT_EQ(m.SekwencjeSterujace, 0); }},
        {"FormFeed", 3, [](TDmQORDrukarka& m) { EXPECT_EQ(m.Drukarka.FormFeed, 3); }},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.Klucz);
        Ustawienia::Uzytkownika()->remove(QStringLiteral("Wydruki"));
        Zapisz(false, QStringLiteral("Wydruki/") + QLatin1String(p.Klucz), p.Wartosc);
        // A new module for each case, so that a field set by the case before cannot pass for a
        // value just read.
        auto modul = TDmQORWDBase::Utworz<TDmQORDrukarka>(nullptr, Wykazy.get());
        modul->WczytajUstawienia();
        p.Sprawdz(*modul);
    }

    // Three of four margins: none is taken.
    Ustawienia::Uzytkownika()->remove(QStringLiteral("Wydruki"));
    for (const char* k : {"DeadMarginLeft", "DeadMarginTop", "DeadMarginRight"})
        Zapisz(false, QStringLiteral("Wydruki/") + QLatin1String(k), 10);
    Modul->WczytajUstawienia();
    EXPECT_EQ(Modul->Drukarka.DeadMargin(0), 0);
    // The fourth key completes the set: index 0 now gives the 10 stored before, and index 3 the
    // bottom's 5.
    Zapisz(false, QStringLiteral("Wydruki/DeadMarginBottom"), 5);
    Modul->WczytajUstawienia();
    EXPECT_EQ(Modul->Drukarka.DeadMargin(0), 10);
    EXPECT_EQ(Modul->Drukarka.DeadMargin(3), 5);
}

TEST_F(DrukarkaTest, SavingMovesTheGlobalMarkerAndPortOutputStays)
{
    // A stored 5 is read as mpoPort, and saving writes that same choice as 1.
    Zapisz(false, QStringLiteral("Wydruki/PrintOutput"), 5);
    Modul->WczytajUstawienia();
    Modul->ZapiszUstawienia();
    EXPECT_EQ(Ustawienia::Uzytkownika()->value(QStringLiteral("Wydruki/PrintOutput")).toInt(), 1);

    bool zmiana = false;
    Modul->UstawKonfiguracjeGlobalna(true, zmiana);
    EXPECT_TRUE(zmiana);
    Modul->KatalogWewnPDF = QStringLiteral("/srv/wewn");
    Modul->ZapiszUstawienia();
    EXPECT_EQ(Ustawienia::Instalacji()->value(QStringLiteral("Wydruki/KonfiguracjaGlobalnie")).toInt(), 1);
    EXPECT_EQ(Ustawienia::Instalacji()->value(QStringLiteral("Wydruki/PDFWewnFolder")).toString(),
              "/srv/wewn");
    // A second module shares no fields with the first, so what it shows must have come through the
    // store.
    auto drugi = TDmQORWDBase::Utworz<TDmQORDrukarka>(nullptr, Wykazy.get());
    drugi->WczytajUstawienia();
    EXPECT_TRUE(drugi->KonfiguracjaGlobalna);
    EXPECT_EQ(drugi->KatalogWewnPDF, QStringLiteral("/srv/wewn"));

    // Back to per user: the marker goes, the installation's values stay.
    zmiana = false;
    drugi->UstawKonfiguracjeGlobalna(false, zmiana);
    drugi->KatalogWewnPDF = QStringLiteral("/home/ja");
    drugi->ZapiszUstawienia();
    EXPECT_FALSE(Ustawienia::Instalacji()->contains(QStringLiteral("Wydruki/KonfiguracjaGlobalnie")));
    EXPECT_EQ(Ustawienia::Instalacji()->value(QStringLiteral("Wydruki/PDFWewnFolder")).toString(),
              "/srv/wewn");
    // Without the marker the user's store is read: "/home/ja" wins over the "/srv/wewn" still
    // lying in the installation.
    drugi->WczytajUstawienia();
    EXPECT_EQ(drugi->KatalogWewnPDF, QStringLiteral("/home/ja"));
}

// An account that may not write the installation: a save that must change it (the settings for everyone, or
// the marker taken away on going back to per-user settings, which left in place would bring them back at the
// next start) says so, and writes nothing there.
TEST_F(DrukarkaTest, SavingWithInstallationSettingsThatCannotBeWritten)
{
    Zapisz(true, QStringLiteral("Wydruki/KonfiguracjaGlobalnie"), 1);
    Modul->WczytajUstawienia();
    // The pass with false needs a module that was global, otherwise there would be no marker for
    // the save to take away.
    ASSERT_TRUE(Modul->KonfiguracjaGlobalna);
    for (const bool globalnie : {true, false}) {
        SCOPED_TRACE(globalnie);
        bool zmiana = false;
        Modul->UstawKonfiguracjeGlobalna(globalnie, zmiana);
        TUstawieniaBezZapisu bezZapisu;
        // The content is compared as a whole, so a save that failed halfway would show as well.
        const QByteArray przed = bezZapisu.Tresc();
        EXPECT_THROW(Modul->ZapiszUstawienia(), EMException);
        EXPECT_EQ(bezZapisu.Tresc(), przed);
    }
}

TEST_F(DrukarkaTest, MarkerWithValuesElsewhereAndTheOldKey)
{
    // The marker alone under the installation: its key opens, the user's values and the old key are not read.
    Zapisz(true, QStringLiteral("Wydruki/KonfiguracjaGlobalnie"), 1);
    // Three port names tell the source apart: COM2 would be the user's, LPT2 the old key's, and
    // LPT1 is what remains when the opened key holds no PortName.
    Zapisz(false, QStringLiteral("Wydruki/PortName"), QStringLiteral("COM2"));
    Zapisz(true, QStringLiteral("Drukarka/PortName"), QStringLiteral("LPT2"));
    Modul->WczytajUstawienia();
    EXPECT_TRUE(Modul->KonfiguracjaGlobalna);
    EXPECT_EQ(Modul->Drukarka.PortName, QStringLiteral("LPT1"));

    struct Przypadek {
        int Wsparcie, Style, Sekwencje;
    };
    // Style switched off gives 1, Wsparcie switched off gives 2 even with Style on, and both on
    // give 0.
    for (const Przypadek p : {Przypadek{1, 0, 1}, Przypadek{0, 1, 2}, Przypadek{1, 1, 0}}) {
        // "Wydruki" has to be gone from both stores, marker included, before the old "Drukarka"
        // group is read.
        for (bool instalacja : {true, false})
            (instalacja ? Ustawienia::Instalacji() : Ustawienia::Uzytkownika())
                ->remove(QStringLiteral("Wydruki"));
        Zapisz(true, QStringLiteral("Drukarka/PrinterSupport"), p.Wsparcie);
        Zapisz(true, QStringLiteral("Drukarka/TextStyles"), p.Style);
        Zapisz(true, QStringLiteral("Drukarka/FormFeedOnEnd"), 0);
        // The index counts from 0, so 1 is " Laser A4 ", whose name arrives without its outer
        // spaces.
        Zapisz(true, QStringLiteral("Drukarka/DriverIndex"), 1);
        auto modul = TDmQORWDBase::Utworz<TDmQORDrukarka>(nullptr, Wykazy.get());
        modul->WczytajUstawienia();
        EXPECT_EQ(modul->SekwencjeSterujace, p.Sekwencje);
        EXPECT_EQ(modul->Drukarka.FormFeed, 3);
        // LPT2 was stored before the loop, under a group that the loop does not remove.
        EXPECT_EQ(modul->Drukarka.PortName, QStringLiteral("LPT2"));
        EXPECT_EQ(modul->NazwaDrukarki, QStringLiteral("Laser A4"));
    }
}

TEST_F(DrukarkaTest, NoPrintersKeepsTheSettingsAndThePdfPrinterMustBeInstalled)
{
    // This name is in no list, so a normal read would replace it with "Biuro"; its survival shows
    // that the read left the field alone.
    Modul->NazwaDrukarki = QStringLiteral("bez zmian");
    Drukarki->FIstnieje = false;
    Modul->WczytajUstawienia();
    EXPECT_EQ(Modul->NazwaDrukarki, QStringLiteral("bez zmian"));
    Drukarki->FIstnieje = true;

    Zapisz(false, QStringLiteral("Wydruki/PDFDriver"), QStringLiteral("PDF Writer"));
    Modul->WczytajUstawienia();
    ASSERT_TRUE(Modul->CzyJestDrukarkaPDF());
    Modul->UstawDrukarkeSystemowa(true);
    // "PDF Writer" is the third name of the fixture's list, index 2.
    EXPECT_EQ(Drukarki->Biezaca(), 2);
    Modul->NazwaDrukarkiPDF = QStringLiteral("Odinstalowana");
    // Caught by hand because the text is checked too; FAIL covers the case where nothing is
    // thrown.
    try {
        Modul->UstawDrukarkeSystemowa(true);
        FAIL();
    } catch (const EMException& e) {
        EXPECT_EQ(e.MacMessage(),
                  QStringLiteral("Błąd konfiguracji sterownika wirtualnej drukarki PDF.\r\nProszę "
                                 "sprawdzić konfigurację drukarek."));
    }
}
