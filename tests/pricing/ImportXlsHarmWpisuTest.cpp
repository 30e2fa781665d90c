// The spreadsheet import of a schedule entry without goods, started by the window's "XLS" button: the import
// window (faked, as its library registers it) hands over goods lines and then the sheet's header, which the
// entry takes as it takes an EDI file's.

#include "exchange/ImportPlikuEdi.h"
#include "framework/ImportXls.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "pricing/DmQORHarmWpis.h"
#include "pricing/QORKolejnoscTowarow.h"
#include "pricing/ui/FmQORFormularzHarmWpisu.h"
#include "tests/pricing/HarmWpisTest.h"

#include <QComboBox>
#include <QDateTime>
#include <QLineEdit>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace ImportXlsHarmWpisuTest_detail
{

class ImportXlsWpisu : public HarmWpisTest
{
protected:
    void SetUp() override
    {
        HarmWpisTest::SetUp();
        if (IsSkipped())
            return;
        Poprzednie = TImportXls::Okno();
    }
    void TearDown() override
    {
        TImportXls::Zarejestruj(Poprzednie);
        HarmWpisTest::TearDown();
    }
    static bool Nacisnij(TFmQORFormularzHarmWpisu& okno, const char* nazwa)
    {
        return okno.ObsluzPrzycisk(&okno.PodajStatBar()->ButtonByName(QString::fromLatin1(nazwa)), true,
                                   true);
    }
    static QDateTime Dzien(int dni, int h, int m)
    {
        return QDateTime(QDate::currentDate().addDays(dni), QTime(h, m));
    }

    TImportXls::TOkno Poprzednie;
};

TEST_P(ImportXlsWpisu, TowaryCenyINaglowekZArkusza)
{
    for (int id : {3, 7})
        SklepKontrahent(id);
    const int a = Towar(u"Kawa"_s), b = Towar(u"Herbata"_s);
    TImportXls::TParametry otrzymane;
    TImportXls::Zarejestruj([&](const TImportXls::TParametry& p, TMacSetOfIntegers&) {
        otrzymane = p;
        p.ObslugaPozycji({{u"TowId"_s, b}, {u"Cena"_s, 2.0}, {u"CenaSp"_s, 5.0}, {u"CenaHurt"_s, 4.5}});
        p.ObslugaPozycji({{u"TowId"_s, a}, {u"Cena"_s, 3.0}, {u"CenaNoc"_s, 7.25}});
        p.ObslugaWyniku({{KluczeWynikuXls::Nazwa, u"Z arkusza"_s},
                         {KluczeWynikuXls::NrDok, u"HZC_PROMOCJA"_s},
                         {KluczeWynikuXls::Sklepy, u"3, 7"_s},
                         {KluczeWynikuXls::NarzucaSklepy, true},
                         {KluczeWynikuXls::Data, Dzien(2, 9, 30)},
                         {KluczeWynikuXls::Data2, Dzien(6, 18, 0)},
                         {KluczeWynikuXls::Data3, Dzien(2, 9, 30)},
                         {KluczeWynikuXls::Data4, Dzien(6, 18, 0)}});
        return true;
    });
    auto wpis = Wpis();
    auto okno = std::make_unique<TFmQORFormularzHarmWpisu>(nullptr, wpis.get());
    okno->DostosujWszystkieKontrolki();
    okno->UstawStanKontrolek();
    EXPECT_EQ(okno->PodajStatBar()->ButtonByName(u"XLS"_s).GetText(), u"Import XLS"_s);
    ASSERT_TRUE(Nacisnij(*okno, "XLS"));

    EXPECT_EQ(otrzymane.Tytul, u"Import HZC"_s);
    EXPECT_EQ(otrzymane.RodzajImportu, 0);
    EXPECT_FALSE(okno->TrwaImport);
    // The sheet's order; the prices it gave, the others as the goods' current ones.
    ASSERT_EQ(okno->KolejnoscTowarow->PodajLiczbe(), 2);
    EXPECT_EQ(okno->KolejnoscTowarow->PodajTowId(0), b);
    EXPECT_EQ(okno->KolejnoscTowarow->PodajTowId(1), a);
    EXPECT_EQ(okno->GrCeny->GetRowCount(), 3);
    EXPECT_EQ(okno->PodajZakresCen(), 2);
    TDmQORHarmWpis& sp = okno->PodajWpisSprzedazy();
    Currency cena;
    ASSERT_TRUE(sp.PodajCene(b, 1, cena));
    EXPECT_EQ(cena, Currency::FromInt(5));
    ASSERT_TRUE(sp.PodajCene(b, 2, cena));
    EXPECT_EQ(cena, Currency::FromDouble(4.5));
    ASSERT_TRUE(sp.PodajCene(a, 3, cena));
    EXPECT_EQ(cena, Currency::FromDouble(7.25));
    ASSERT_TRUE(okno->PodajWpisZakupu().PodajCene(a, 1, cena));
    EXPECT_EQ(cena, Currency::FromInt(3));
    ASSERT_TRUE(okno->PodajWpisZakupu().PodajCene(b, 1, cena));
    EXPECT_EQ(cena, Currency::FromInt(2));
    // The header: a promotion named by the sheet, for shops 3 and 7, over the sheet's period.
    EXPECT_EQ(okno->CbTyp->currentIndex(), 1);
    EXPECT_EQ(okno->EdNazwa->text(), u"Z arkusza"_s);
    TMacSetOfIntegers sklepy;
    sp.PodajSklepy(sklepy);
    EXPECT_TRUE(sklepy.Contains(3) && sklepy.Contains(7) && sklepy.GetCount() == 2);
    EXPECT_EQ(okno->PodajWpis().PodajWaznyOd().ToQDateTime(), Dzien(2, 9, 30));
    EXPECT_EQ(okno->PodajWpis().PodajWaznyDo().ToQDateTime(), Dzien(6, 18, 0));
    // With goods the button exports.
    EXPECT_EQ(okno->PodajStatBar()->ButtonByName(u"XLS"_s).GetText(), u"Eksport XLS"_s);
}

TEST_P(ImportXlsWpisu, BladOknaImportuKonczyImport)
{
    const int a = Towar(u"Kawa"_s);
    TImportXls::Zarejestruj([&](const TImportXls::TParametry& p, TMacSetOfIntegers&) -> bool {
        p.ObslugaPozycji({{u"TowId"_s, a}, {u"CenaSp"_s, 5.0}});
        throw std::runtime_error("arkusz nieczytelny");
    });
    auto wpis = Wpis();
    auto okno = std::make_unique<TFmQORFormularzHarmWpisu>(nullptr, wpis.get());
    okno->DostosujWszystkieKontrolki();
    EXPECT_THROW(okno->ImportXls(), std::runtime_error);
    EXPECT_FALSE(okno->TrwaImport);
    EXPECT_FALSE(okno->ImportCenSprzedazy);
    // The line that arrived before the error stays, and the grid shows it.
    EXPECT_EQ(okno->KolejnoscTowarow->PodajLiczbe(), 1);
    EXPECT_EQ(okno->GrCeny->GetRowCount(), 2);
}

TRELVO_NA_OBU_SILNIKACH(ImportXlsWpisu);

} // namespace ImportXlsHarmWpisuTest_detail
