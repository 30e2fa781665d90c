// The import window's "Import" action through its entries: the checks, then the headless runs on what the
// entries held when the action started.

#include "config/DmQORWDWykazy.h"
#include "exchange/ui/FQorImpXls.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/xTools.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/exchange/ArkuszTestowy.h"
#include "tests/exchange/Wydruk.h"
#include "tests/support/BazaTest.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

class OknoImportuAkcje : public BazaTest
{
protected:
    void SetUp() override
    {
        BazaTest::SetUp();
        if (IsSkipped())
            return;
        Wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &Baza());
        FPoprzednia = TxTools::UstawObslugeMsgBox([this](const QString& t, const QString& c, int) {
            Komunikaty << c + u": "_s + t;
            return 6;
        });
        Plik = Katalog.filePath(u"arkusz.xlsx"_s);
        FWybor = TFQorImpXls::UstawWyborPliku([this](QWidget*, const QString&, const QString&) { return Plik; });
    }
    void TearDown() override
    {
        if (!IsSkipped()) {
            TxTools::UstawObslugeMsgBox(FPoprzednia);
            TFQorImpXls::UstawWyborPliku(FWybor);
        }
        Okno.reset();
        Wykazy.reset();
        BazaTest::TearDown();
    }
    using BazaTest::Otworz;
    TFQorImpXls& Otworz(int rodzaj, const ArkuszTestowy& arkusz)
    {
        arkusz.ZapiszXlsx(Plik);
        Okno = std::make_unique<TFQorImpXls>(nullptr, Wykazy.get(), TImportXls::TObslugaPozycji(), nullptr,
                                             TImportXls::TObslugaPoImporcie(), nullptr, false);
        Okno->Przygotuj(rodzaj, {}, false);
        Okno->show();
        Klik("Otworz");
        return *Okno;
    }
    void Klik(const char* przycisk) { Okno->PodajStatBar()->ButtonByName(QLatin1String(przycisk)).DoClick(); }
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
    Baza().ExecSQL(u"insert into Kontrahent (Nazwa, NIP, Aktywny) values ('A', '526-000-12-46', 1)"_s);
    const int id = Otworz(u"select max(KontrId) as Id from Kontrahent"_s)->FieldByName(u"Id"_s).GetAsInteger();
    TFQorImpXls& okno = Otworz(1, ArkuszTestowy().Komorka(u"A1"_s, u"PL5260001246"_s).Komorka(u"B1"_s, 1.0));
    ASSERT_EQ(okno.PodajNrArkusza(), 1);
    Wpisz("ENIPKontr", u"A1"_s);
    Klik("Import");
    EXPECT_EQ(Komunikaty.value(0), u"Walidacja formularza: Błędna wartość: Kolumna z NIPami kontrahentów"_s);
    EXPECT_EQ(okno.PodajWynikModalny(), 0);

    Wpisz("ENIPKontr", u"B"_s);
    Klik("Import");
    EXPECT_TRUE(Komunikaty.value(1).startsWith(u"Import: Import kontrahentów został zakończony."_s));
    EXPECT_EQ(okno.PodajWynikModalny(), 0);

    Wpisz("ENIPKontr", u"a"_s);
    Klik("Import");
    EXPECT_EQ(okno.PodajWynikModalny(), 1);
    EXPECT_EQ(okno.PodajZnalezioneId().Values(), std::vector<int>{id});
}

TEST_P(OknoImportuAkcje, TowaryWalidacjaPrzedKonwersja)
{
    TFQorImpXls& okno = Otworz(0, ArkuszTestowy().Komorka(u"A1"_s, u"5900000000011"_s).Komorka(u"B1"_s, 2.0));
    Wpisz("EKodEAN", u"A"_s);
    Wpisz("ECenaZak", u"C"_s);
    Klik("Import");
    EXPECT_EQ(Komunikaty.value(0), u"Walidacja formularza: Kolumna z poza zakresu: cena zakupu\r\n\r\n"
                                   "Dopuszczalne znaki dla pól Identyfikatora kolumn:\r\n"_s);
    EXPECT_EQ(okno.PodajWynikModalny(), 0);
}

} // namespace
