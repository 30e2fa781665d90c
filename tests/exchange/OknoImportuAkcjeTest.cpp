// The import window's "Import" action through its entries: the checks, then the headless runs on what the
// entries held when the action started.

#include "config/DmQORWDWykazy.h"
#include "documents/DmQORDokument.h"
#include "exchange/ui/FQorImpXls.h"
#include "framework/Postep.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/exchange/ArkuszTestowy.h"
#include "tests/exchange/EdiTest.h"
#include "tests/exchange/Wydruk.h"
#include "tests/support/BazaTest.h"
#include "tests/support/OknoPostepuTestu.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <optional>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

// Drives the import window as a user does: a workbook is written to a temporary folder, the window
// opens it by its own button, the entries are filled and "Import" is pressed. The file chooser,
// the message boxes and the runner of operations with progress are replaced by test handlers,
// which the teardowns take away again. The checks read the messages, the modal result (0 while the
// window stays open, 1 when it closes with OK) and the ids or quantities handed over. Later
// fixtures add failures between the steps: a dropped table, a stopped conversion, a refused
// operation.
class OknoImportuAkcje : public BazaTest
{
protected:
    void SetUp() override
    {
        BazaTest::SetUp();
        // A skip in the base's SetUp ends only that function, so this one must return by itself
        // before it uses the database.
        if (IsSkipped())
            return;
        Wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &Baza());
        // Each box is recorded as "caption: text" and answered with 6 at once, so none of them
        // waits for a user. The handler it replaces is kept for TearDown.
        FPoprzednia = TxTools::UstawObslugeMsgBox([this](const QString& t, const QString& c, int) {
            Komunikaty << c + u": "_s + t;
            return 6;
        });
        Plik = Katalog.filePath(u"arkusz.xlsx"_s);
        // The handler reads Plik when the window asks for a file, not when it is installed.
        FWybor = TFQorImpXls::UstawWyborPliku([this](QWidget*, const QString&, const QString&) { return Plik; });
    }
    void TearDown() override
    {
        // In a skipped test the handlers were never replaced and the saved ones are empty, so
        // putting them back would wipe the real ones.
        if (!IsSkipped()) {
            TxTools::UstawObslugeMsgBox(FPoprzednia);
            TFQorImpXls::UstawWyborPliku(FWybor);
        }
        // The window was given a plain pointer to Wykazy, so it goes first, then the module, and
        // the base's teardown comes last.
        Okno.reset();
        Wykazy.reset();
        BazaTest::TearDown();
    }
    using BazaTest::Otworz;
    // Shares its name with the base's Otworz, which takes SQL. Without the using declaration
    // above, this method would hide that one. The tests pass 0 as rodzaj for importing goods, 1
    // for contractors and 2 for the goods search.
    TFQorImpXls& Otworz(int rodzaj, const ArkuszTestowy& arkusz)
    {
        // The workbook must be on disk before "Otworz" is pressed below, because the chooser only
        // hands over its path.
        arkusz.ZapiszXlsx(Plik);
        // In a test with several cases the previous window is destroyed here, after the new one
        // has been built.
        Okno = std::make_unique<TFQorImpXls>(nullptr, Wykazy.get(), TImportXls::TObslugaPozycji(), nullptr,
                                             TImportXls::TObslugaPoImporcie(), nullptr, false);
        Okno->Przygotuj(rodzaj, {}, false);
        Okno->show();
        Klik("Otworz");
        return *Okno;
    }
    void Klik(const char* przycisk) { Okno->PodajStatBar()->ButtonByName(QLatin1String(przycisk)).DoClick(); }
    // The name must be the object name of a line edit in the window, since findChild gives null
    // for an unknown one.
    void Wpisz(const char* pole, const QString& tekst) { Okno->findChild<QLineEdit*>(QLatin1String(pole))->setText(tekst); }

    TDmQORWDBase::TModul<TDmQORWDWykazy> Wykazy;
    std::unique_ptr<TFQorImpXls> Okno;
    QStringList Komunikaty;
    QTemporaryDir Katalog;
    QString Plik;
    TxTools::TObslugaMsgBox FPoprzednia;
    TFQorImpXls::TWyborPliku FWybor;
};

INSTANTIATE_TEST_SUITE_P(Sqlite, OknoImportuAkcje, ::testing::Values(TSilnikBazy::SQLite), NazwaSilnika);

TEST_P(OknoImportuAkcje, KontrahenciZKolumny)
{
    // The NIP is stored with dashes and no country prefix, while the sheet holds "PL5260001246".
    // The last step passes only if both are taken as the same number.
    Baza().ExecSQL(u"insert into Kontrahent (Nazwa, NIP, Aktywny) values ('A', '526-000-12-46', 1)"_s);
    const int id = Otworz(u"select max(KontrId) as Id from Kontrahent"_s)->FieldByName(u"Id"_s).GetAsInteger();
    TFQorImpXls& okno = Otworz(1, ArkuszTestowy().Komorka(u"A1"_s, u"PL5260001246"_s).Komorka(u"B1"_s, 1.0));
    ASSERT_EQ(okno.PodajNrArkusza(), 1);
    // "A1" names a cell and not a column, so the form is refused before anything is searched, and
    // the window stays open for the next try.
    Wpisz("ENIPKontr", u"A1"_s);
    Klik("Import");
    EXPECT_EQ(Komunikaty.value(0), u"Walidacja formularza: Błędna wartość: Kolumna z NIPami kontrahentów"_s);
    EXPECT_EQ(okno.PodajWynikModalny(), 0);

    // Column B is a valid column that holds only the number 1. The search runs to its end and
    // finds nobody, which also leaves the window open.
    Wpisz("ENIPKontr", u"B"_s);
    Klik("Import");
    EXPECT_TRUE(Komunikaty.value(1).startsWith(u"Import: Import kontrahentów został zakończony."_s));
    EXPECT_EQ(okno.PodajWynikModalny(), 0);

    // A lower-case column letter is accepted. With a contractor found, the window closes with 1
    // and hands over the id.
    Wpisz("ENIPKontr", u"a"_s);
    Klik("Import");
    EXPECT_EQ(okno.PodajWynikModalny(), 1);
    EXPECT_EQ(okno.PodajZnalezioneId().Values(), std::vector<int>{id});
}

TEST_P(OknoImportuAkcje, TowaryWalidacjaPrzedKonwersja)
{
    TFQorImpXls& okno = Otworz(0, ArkuszTestowy().Komorka(u"A1"_s, u"5900000000011"_s).Komorka(u"B1"_s, 2.0));
    Wpisz("EKodEAN", u"A"_s);
    // The sheet's last filled column is B, so C is out of range for the purchase price, although
    // it is a well-formed column and the code column is correct.
    Wpisz("ECenaZak", u"C"_s);
    Klik("Import");
    EXPECT_EQ(Komunikaty.value(0), u"Walidacja formularza: Kolumna z poza zakresu: cena zakupu\r\n\r\n"
                                   "Dopuszczalne znaki dla pól Identyfikatora kolumn:\r\n"_s);
    EXPECT_EQ(okno.PodajWynikModalny(), 0);
}

// The goods search on both engines, behind the progress window as the program runs it: a database error
// part-way through ends the search as a stop does.
class WyszukiwanieTowarowOkna : public OknoImportuAkcje
{
protected:
    void SetUp() override
    {
        OknoImportuAkcje::SetUp();
        // The progress window is held in an optional so that it is made only after the base is set
        // up, and not at all in a skipped test.
        if (!IsSkipped())
            OknoPostepu.emplace();
    }
    void TearDown() override
    {
        // Taken down before the base removes the window and the modules, in the reverse order of
        // the setup.
        OknoPostepu.reset();
        OknoImportuAkcje::TearDown();
    }
    std::optional<TOknoPostepuTestu> OknoPostepu;
};

TRELVO_NA_OBU_SILNIKACH(WyszukiwanieTowarowOkna);

TEST_P(WyszukiwanieTowarowOkna, BladBazyKonczyWyszukiwanieZeZnalezionymiTowarami)
{
    Baza().ExecSQL(u"insert into Towar (Nazwa, Kod) values ('A', '5900000000015')"_s);
    const int id = Otworz(u"select max(TowId) as Id from Towar"_s)->FieldByName(u"Id"_s).GetAsInteger();
    // In the first case the main code is found, the second code meets the missing table and the
    // search ends with that one id, so the window closes with 1. In the second case the error
    // comes on the first row. The good code in the second row is never reached, nothing is found
    // and the window stays open.
    const struct {
        const char* Opis;
        QStringList Kody;
        QString Zamkniecie;
        int Wynik;
        std::vector<int> Znalezione;
    } przypadki[] = {
        // The first code is a main code; the second is looked for among the extra codes, whose table is gone.
        {"po znalezionym towarze",
         {u"5900000000015"_s, u"5900000000022"_s, u"5900000000015"_s},
         u"Szukaj: Operacja została przerwana.\r\n"
         u"Nie wszystkie towary z pliku excel mogły zostać odnalezione.\r\n"
         u"Wyszukiwanie towaru po kodzie kreskowym"_s,
         1,
         {id}},
        {"przed znalezieniem czegokolwiek",
         {u"5900000000022"_s, u"5900000000015"_s},
         u"Szukaj: Nie znaleziono żadnego towaru o wskazanym kodzie w pliku excel."_s,
         0,
         {}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Opis);
        ArkuszTestowy arkusz;
        for (int i = 0; i < p.Kody.size(); ++i)
            arkusz.Komorka(u"A%1"_s.arg(i + 1), p.Kody[i]);
        TFQorImpXls& okno = Otworz(2, arkusz);
        okno.findChild<QComboBox*>(u"CbSzukajWykTow"_s)->setCurrentIndex(0);
        // Without the extra codes the missing table would not be asked for, and no error would
        // arise.
        okno.findChild<QCheckBox*>(u"CbSzukajTezKodyDod"_s)->setChecked(true);
        Wpisz("EdWykTowKodKol", u"A"_s);
        okno.UstawStanKontrolek();
        // Dropped only once the window is open, so the failure falls within the search. The second
        // case runs on the same database, where the table is already gone, hence "if exists".
        Baza().ExecSQL(u"drop table if exists KodDod"_s);
        // Forgets the messages of the opening, so the two counted below both come from "Import":
        // first the database error, then the closing message.
        Komunikaty.clear();
        Klik("Import");
        ASSERT_EQ(Komunikaty.size(), 2) << Komunikaty.join(u'\n').toStdString();
        // Each engine words its error differently, so only the table's name is looked for, in
        // either letter case.
        EXPECT_TRUE(Komunikaty[0].contains(u"koddod"_s, Qt::CaseInsensitive)) << Komunikaty[0].toStdString();
        EXPECT_EQ(Komunikaty[1], p.Zamkniecie);
        EXPECT_EQ(okno.PodajWynikModalny(), p.Wynik);
        EXPECT_EQ(okno.PodajZnalezioneId().Values(), p.Znalezione);
    }
}

// A per-shop quantity document takes one conversion and one import per quantity column. When a later
// conversion is stopped, the shops already imported stay on the target and the window closes with OK, so
// that a second "Import" cannot take their lines again.
class PrzebiegiOkna : public EdiTest
{
protected:
    // Has no base class, so a handler for std::exception or for the program's own errors does not
    // catch it on its way out to the runner.
    struct TZatrzymanie {};
    class TPostepKonwersji : public TPostep
    {
    public:
        explicit TPostepKonwersji(int& konwersje, int zatrzymaj) : Konwersje(konwersje), Zatrzymaj(zatrzymaj) {}
        void UstawTekst1(const QString& t) override
        {
            // && skips the increment for other texts, so only conversions are counted. The raised
            // count is compared: 2 stops the second conversion as it begins, and 0 never matches,
            // so nothing is stopped.
            if (t == u"Import danych z pliku xls do pliku EDI"_s && ++Konwersje == Zatrzymaj)
                throw TZatrzymanie();
        }
        void UstawTekst2(const QString&) override {}
        void UstawTekst3(const QString&) override {}
        void UstawProcent(int) override {}
        // The window is never asked to stop in this way; the stop comes only as the exception
        // above.
        bool CzyPrzerwac() override { return false; }
        void WykonajWWatkuOkna(const std::function<void()>& kod) override { kod(); }

    private:
        // Refers to the fixture's count, because every operation gets a new progress object while
        // the count must run on across them.
        int& Konwersje;
        int Zatrzymaj;
    };

    void SetUp() override
    {
        Konwerter.Nazwa = u"EDI_STD"_s;
        EdiTest::SetUp();
        if (IsSkipped())
            return;
        Plik = Katalog.filePath(u"sklepy.xlsx"_s);
        FWybor = TFQorImpXls::UstawWyborPliku([this](QWidget*, const QString&, const QString&) { return Plik; });
    }
    void TearDown() override
    {
        if (!IsSkipped()) {
            // The runner installed by a test holds a pointer to this fixture, so it must not stay
            // in place after it.
            UstawWykonawcePostepu({});
            TFQorImpXls::UstawWyborPliku(FWybor);
        }
        EdiTest::TearDown();
    }
    // Stops the conversion of that pass (1 the first), as the progress window's "Przerwij" does.
    void ZatrzymajKonwersje(int przebieg)
    {
        Konwersje = 0;
        // Runs the operation at once on the calling thread. A stop is turned into false here, and
        // any other exception passes through to the window.
        UstawWykonawcePostepu([this, przebieg](TDmQORWDWykazy*, bool, const QList<QPixmap>*,
                                               const TOperacjaZPostepem& operacja) {
            TPostepKonwersji postep(Konwersje, przebieg);
            try {
                operacja(postep);
            } catch (const TZatrzymanie&) {
                return false;
            }
            return true;
        });
    }

    // Refuses the n-th operation run with progress (1 the first), as a failed step does, and runs the others.
    void OdmowOperacji(int n)
    {
        Operacje = 0;
        UstawWykonawcePostepu([this, n](TDmQORWDWykazy*, bool, const QList<QPixmap>*,
                                        const TOperacjaZPostepem& operacja) {
            // The refused operation is not started at all; the caller only gets false. The 0 given
            // to the progress object below means that no conversion is stopped either.
            if (++Operacje == n)
                return false;
            TPostepKonwersji postep(Konwersje, 0);
            operacja(postep);
            return true;
        });
    }
    // A per-shop quantity document of two shops opened on the workbook and imported.
    void ImportujDwaSklepy(std::vector<double>& ilosci, int& wynik, QStringList& pudelka)
    {
        auto dokument = TDmQORWDBase::Utworz<TDmQORDokument>(nullptr, Wykazy.get());
        dokument->UstawTypDok(63);
        TFQorImpXls okno(nullptr, Wykazy.get(),
                         [&ilosci](const QVariantMap& m) { ilosci.push_back(m.value(u"Ilosc"_s).toDouble()); },
                         dokument.get(), {}, nullptr, false);
        okno.Przygotuj(0, {}, true);
        okno.show();
        okno.PodajStatBar()->ButtonByName(u"Otworz"_s).DoClick();
        // Codes are in column A from row 2 on, and the quantities of the two shops in columns B
        // and C. Row 1 holds the shop headings, such as "Sklep (1)".
        const std::pair<const char*, QString> wpisy[] = {
            {"EKodEAN", u"A"_s}, {"ERow", u"2"_s}, {"EIlosc", u"B;C"_s}, {"ENrSklep", u"1"_s}};
        for (const auto& [pole, tekst] : wpisy)
            okno.findChild<QLineEdit*>(QLatin1String(pole))->setText(tekst);
        // Made only after the workbook is open, so the boxes it gathers are those of the import.
        // They are copied out below because it ends with this function.
        Odpowiedzi odpowiedzi;
        okno.PodajStatBar()->ButtonByName(u"Import"_s).DoClick();
        wynik = okno.PodajWynikModalny();
        pudelka = QStringList(odpowiedzi.Pudelka.begin(), odpowiedzi.Pudelka.end());
    }

    QString Plik;
    TFQorImpXls::TWyborPliku FWybor;
    int Konwersje = 0;
    int Operacje = 0;
};

TRELVO_NA_OBU_SILNIKACH(PrzebiegiOkna);

TEST_P(PrzebiegiOkna, ZatrzymanyPrzebiegZostawiaZaimportowaneSklepy)
{
    // The goods card must exist under the sheet's code for its rows to be imported.
    Towar(u"5900000000011"_s);
    ArkuszTestowy()
        .Komorka(u"B1"_s, u"Sklep (1)"_s)
        .Komorka(u"C1"_s, u"Sklep (2)"_s)
        .Komorka(u"A2"_s, u"5900000000011"_s)
        .Komorka(u"B2"_s, 3.0)
        .Komorka(u"C2"_s, 4.0)
        .ZapiszXlsx(Plik);
    // With nothing stopped both shops arrive, 3 and 4. Stopping the second conversion keeps the
    // first shop's 3 and still closes the window with 1. Stopping the first leaves no lines, so
    // the window stays open with 0.
    const struct {
        int Zatrzymany;
        std::vector<double> Ilosci;
        int Wynik;
    } przypadki[] = {{0, {3, 4}, 1}, {2, {3}, 1}, {1, {}, 0}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Zatrzymany);
        // Also sets the count back to zero, so "second conversion" is counted afresh for each
        // case.
        ZatrzymajKonwersje(p.Zatrzymany);
        auto dokument = TDmQORWDBase::Utworz<TDmQORDokument>(nullptr, Wykazy.get());
        dokument->UstawTypDok(63);
        std::vector<double> ilosci;
        // The discount list takes the lines, so the passes need no stored document.
        TFQorImpXls okno(nullptr, Wykazy.get(),
                         [&ilosci](const QVariantMap& m) { ilosci.push_back(m.value(u"Ilosc"_s).toDouble()); },
                         dokument.get(), {}, nullptr, false);
        okno.Przygotuj(0, {}, true);
        okno.show();
        okno.PodajStatBar()->ButtonByName(u"Otworz"_s).DoClick();
        const std::pair<const char*, QString> wpisy[] = {
            {"EKodEAN", u"A"_s}, {"ERow", u"2"_s}, {"EIlosc", u"B;C"_s}, {"ENrSklep", u"1"_s}};
        for (const auto& [pole, tekst] : wpisy)
            okno.findChild<QLineEdit*>(QLatin1String(pole))->setText(tekst);
        Odpowiedzi odpowiedzi;
        okno.PodajStatBar()->ButtonByName(u"Import"_s).DoClick();
        EXPECT_EQ(ilosci, p.Ilosci);
        EXPECT_EQ(okno.PodajWynikModalny(), p.Wynik);
        const bool przerwana = std::any_of(odpowiedzi.Pudelka.begin(), odpowiedzi.Pudelka.end(), [](const QString& t) {
            return t == u"Import z pliku xls|Operacja importu danych z pliku xls została przerwana."_s;
        });
        // The box about the interruption must appear in both stopped cases, even the one that
        // closes with OK, and must not appear in the full run.
        EXPECT_EQ(przerwana, p.Zatrzymany != 0);
    }
}

// A shop whose import fails leaves the later shops to their passes: only a stopped conversion ends them.
TEST_P(PrzebiegiOkna, NieudanyImportSklepuNieKonczyPrzebiegow)
{
    Towar(u"5900000000011"_s);
    ArkuszTestowy()
        .Komorka(u"B1"_s, u"Sklep (1)"_s)
        .Komorka(u"C1"_s, u"Sklep (2)"_s)
        .Komorka(u"A2"_s, u"5900000000011"_s)
        .Komorka(u"B2"_s, 3.0)
        .Komorka(u"C2"_s, 4.0)
        .ZapiszXlsx(Plik);
    // The first operation is the first shop's conversion, the second its import's reading of the converted file.
    OdmowOperacji(2);
    std::vector<double> ilosci;
    int wynik = 0;
    QStringList pudelka;
    ImportujDwaSklepy(ilosci, wynik, pudelka);
    // The first shop's 3 is missing because its converted file was never read. The second shop's
    // conversion and import still ran and gave 4.
    EXPECT_EQ(ilosci, std::vector<double>{4});
    // One imported shop is enough for the window to close with OK, and a failed step must not be
    // reported as an interruption.
    EXPECT_EQ(wynik, 1);
    EXPECT_FALSE(pudelka.contains(u"Import z pliku xls|Operacja importu danych z pliku xls została przerwana."_s))
        << pudelka.join(u'\n').toStdString();
}

} // namespace
