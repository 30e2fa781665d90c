// The spreadsheet import of a schedule entry without goods, started by the window's "XLS" button: the import
// window (faked, as its library registers it) hands over goods lines and then the sheet's header, which the
// entry takes as it takes an EDI file's.

#include "exchange/ImportPlikuEdi.h"
#include "exchange/SterownikEdiStd.h"
#include "exchange/ui/FQorImpXls.h"
#include "exchange/ui/OtwarcieEksportu.h"
#include "framework/ImportXls.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORBuforTowarow.h"
#include "pricing/DmQORHarmWpis.h"
#include "pricing/QORKolejnoscTowarow.h"
#include "pricing/ui/FmQORFormularzHarmWpisu.h"
#include "tests/pricing/HarmWpisTest.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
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

// The entry's own workbook read back through the program's spreadsheet import window into a new entry: the
// cells hold the grid's texts, prices above a thousand grouped ("12 345,67") and fractional ones among them,
// and the new entry gets the same goods with the same prices at every level.
TEST_P(ImportXlsWpisu, WlasnyArkuszWpisuWracaDoNowegoWpisu)
{
    QTemporaryDir katalog;
    // The program's own drivers: the converted workbook goes through the standard EDI one.
    Wykazy(false, 0, PodajWbudowaneSterowniki());
    Ustawienia::Instalacji()->setValue(u"XLS/KatalogEksp"_s, katalog.path());
    const auto otwarcie = OtwarcieEksportu::Ustaw([](const QString&) { return true; });
    FWykazy->PodajParametr(0)->SetValue(u"0"_s);
    const int a = Towar(u"Kawa"_s), b = Towar(u"Herbata"_s), c = Towar(u"Sól"_s);
    // The import finds goods by their barcodes, which the workbook's "Kod" column gives.
    for (const int id : {a, b, c}) {
        Baza().ExecSQL(u"update Towar set Kod = :Kod where TowId = :Id"_s,
                       {{u"Kod"_s, u"59000000%1"_s.arg(id)}, {u"Id"_s, id}});
        FWykazy->PodajBuforTowarow()->WczytajTowar(id);
    }
    // Purchase, retail, wholesale, additional and night, as the import window hands them over.
    const char* const klucze[] = {"Cena", "CenaSp", "CenaHurt", "CenaDod", "CenaNoc"};
    const std::vector<std::pair<int, std::vector<double>>> ceny = {
        {b, {1234.5, 12345.67, 1000.01, 999.99, 1000000}},
        {a, {0.01, 3.33, 1001, 12.5, 2345678.9}},
        {c, {7, 0.5, 1999.95, 100.1, 45.67}}};
    TImportXls::Zarejestruj([&](const TImportXls::TParametry& p, TMacSetOfIntegers&) {
        for (const auto& [towId, wartosci] : ceny) {
            QVariantMap m{{u"TowId"_s, towId}};
            for (size_t i = 0; i < std::size(klucze); ++i)
                m.insert(QString::fromLatin1(klucze[i]), wartosci[i]);
            p.ObslugaPozycji(m);
        }
        p.ObslugaWyniku({{KluczeWynikuXls::Nazwa, u"Wiosna"_s}, {KluczeWynikuXls::NrDok, u"HZC_ZMIANA"_s}});
        return true;
    });
    auto zrodlo = Wpis();
    auto pierwsze = std::make_unique<TFmQORFormularzHarmWpisu>(nullptr, zrodlo.get());
    pierwsze->DostosujWszystkieKontrolki();
    ASSERT_TRUE(Nacisnij(*pierwsze, "XLS"));
    ASSERT_EQ(pierwsze->PodajZakresCen(), 2);
    ASSERT_FALSE(pierwsze->CenySpBrutto);
    TMSections& sekcje = pierwsze->HdCeny->GetSections();
    const QStringList kolumny = {u"Kod"_s,      u"CenaZak"_s, u"CenaDet"_s,
                                 u"CenaHurt"_s, u"CenaDod"_s, u"CenaNoc"_s};
    for (const QString& k : kolumny)
        sekcje.Find(k)->SetVisible(true);
    ASSERT_EQ(pierwsze->TekstKolumny(u"CenaDet"_s, b, true), u"12 345,67"_s);
    const QString plik = pierwsze->EksportXls();
    ASSERT_FALSE(plik.isEmpty());
    // A column's letters in the workbook: the grid's visible order from column B.
    const auto litera = [&](const QString& nazwa) {
        return QString(
            QChar(u'A' + 1 + pierwsze->HdCeny->GetVisiblePosition(sekcje.IndexOf(sekcje.Find(nazwa)))));
    };

    TFQorImpXls::Zarejestruj();
    const auto wybor =
        TFQorImpXls::UstawWyborPliku([&](QWidget*, const QString&, const QString&) { return plik; });
    QStringList komunikaty;
    const auto odpowiedz = TxTools::UstawObslugeMsgBox([&](const QString& t, const QString& tytul, int) {
        komunikaty << tytul + u": "_s + t;
        return 6;
    });
    const std::pair<const char*, QString> pola[] = {{"EKodEAN", litera(u"Kod"_s)},
                                                    {"ECenaZak", litera(u"CenaZak"_s)},
                                                    {"ECenaSp", litera(u"CenaDet"_s)},
                                                    {"ECenaHurt", litera(u"CenaHurt"_s)},
                                                    {"ECenaDod", litera(u"CenaDod"_s)},
                                                    {"ECenaNoc", litera(u"CenaNoc"_s)},
                                                    {"ERow", u"9"_s},
                                                    {"ENIPPoz", u"C3"_s}};
    bool widziane = false;
    QTimer::singleShot(0, [&] {
        auto* okno = dynamic_cast<TFQorImpXls*>(QApplication::activeModalWidget());
        if (okno == nullptr)
            return;
        widziane = true;
        okno->PodajStatBar()->ButtonByName(u"Otworz"_s).DoClick();
        for (const auto& [pole, tekst] : pola)
            okno->findChild<QLineEdit*>(QLatin1String(pole))->setText(tekst);
        okno->PodajStatBar()->ButtonByName(u"Import"_s).DoClick();
        // A window the import left open would hold the test.
        if (okno->isVisible())
            okno->reject();
    });
    auto nowy = Wpis();
    auto drugie = std::make_unique<TFmQORFormularzHarmWpisu>(nullptr, nowy.get());
    drugie->DostosujWszystkieKontrolki();
    Nacisnij(*drugie, "XLS");
    TxTools::UstawObslugeMsgBox(odpowiedz);
    TFQorImpXls::UstawWyborPliku(wybor);
    OtwarcieEksportu::Ustaw(otwarcie);
    Ustawienia::Instalacji()->remove(u"XLS"_s);
    ASSERT_TRUE(widziane);
    // Only the import's summary, every line taken.
    ASSERT_EQ(komunikaty.size(), 1) << komunikaty.join(u"\n"_s).toStdString();
    EXPECT_TRUE(komunikaty[0].endsWith(u"Wciągnięto na dokument: 3\r\n"_s)) << komunikaty[0].toStdString();

    EXPECT_EQ(drugie->EdNazwa->text(), u"Wiosna"_s);
    ASSERT_EQ(drugie->KolejnoscTowarow->PodajLiczbe(), 3);
    EXPECT_EQ(drugie->PodajZakresCen(), 2);
    TDmQORHarmWpis& zakup = drugie->PodajWpisZakupu();
    TDmQORHarmWpis& sprzedaz = drugie->PodajWpisSprzedazy();
    // Retail, wholesale, additional, night: the sale entry's levels 1, 2, 4 and 3.
    const int poziomy[] = {1, 2, 4, 3};
    for (size_t p = 0; p < ceny.size(); ++p) {
        const auto& [towId, wartosci] = ceny[p];
        SCOPED_TRACE(towId);
        EXPECT_EQ(drugie->KolejnoscTowarow->PodajTowId(int(p)), towId);
        Currency cena;
        ASSERT_TRUE(zakup.PodajCene(towId, 1, cena));
        EXPECT_EQ(cena, Currency::FromDouble(wartosci[0]));
        for (size_t i = 0; i < std::size(poziomy); ++i) {
            SCOPED_TRACE(klucze[i + 1]);
            ASSERT_TRUE(sprzedaz.PodajCene(towId, poziomy[i], cena));
            EXPECT_EQ(cena, Currency::FromDouble(wartosci[i + 1])) << cena.ToString(2).toStdString();
        }
    }
}

TRELVO_NA_OBU_SILNIKACH(ImportXlsWpisu);

} // namespace ImportXlsHarmWpisuTest_detail
