/*
 * Tests how a typed or scanned code is recognised as a customer's card, how a failed card is
 * reported, and how the discount scheme's settings are loaded. Most tests write numbered
 * parameters or named configuration values first, then build a discount module on the fixture's
 * shared tables and compare its public fields with what the code should yield. The goods code
 * window is driven without being shown, by filling its edit field and clicking its buttons.
 * Message boxes go to a handler that records the text and answers at once. The last test needs no
 * database: it checks that a card's one-line description can be built and split again.
 */
#include "tests/customers/KontaLojTest.h"

#include "customers/DmQORRabatyKasowe.h"
#include "customers/ui/RejestracjaOkienKlientow.h"
#include "documents/OpisKarty.h"
#include "exchange/ui/FmQORKodTowaru.h"
#include "framework/QORWDError.h"
#include "goods/DmQORListaKodowWazonych.h"
#include "goods/DmQORListaTowarow.h"
#include "goods/KodyKreskowe.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/dtTools.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QLineEdit>
#include <QStringList>
#include <gtest/gtest.h>
#include <map>

using namespace Qt::StringLiterals;

namespace
{

class RabatyKasoweTest : public KontaLojBazaTest
{
protected:
    // The handlers set by the tests capture local lists by reference, and those lists are gone
    // once a test body ends. The handler is therefore cleared before the base teardown, which
    // could otherwise call into dead objects.
    void TearDown() override
    {
        TxTools::UstawObslugeMsgBox(nullptr);
        KontaLojBazaTest::TearDown();
    }
    // Writes all twelve parameters from 344 to 355, giving 0 to those missing from the map, so a
    // setting from an earlier case can't leak into the next one. An empty map switches everything
    // off.
    void Ustaw(const std::map<int, int>& parametry)
    {
        for (int n = 344; n <= 355; ++n)
            Wykazy()->PodajParametr(n)->SetAsInteger(parametry.contains(n) ? parametry.at(n) : 0);
    }
    // Each call builds a new module on the same shared tables, so its result fields start fresh
    // while the parameters set by Ustaw still apply.
    TDmQORWDBase::TModul<TDmQORRabatyKasowe> Rabaty()
    {
        return TDmQORWDBase::Utworz<TDmQORRabatyKasowe>(nullptr, Wykazy());
    }
    // Twelve digits and their right check digit; `zla` puts a wrong one in its place.
    static QString Ean(const QString& dwanascie, bool zla = false)
    {
        QString kod = dwanascie;
        UzupelnijEAN13(kod);
        if (zla)
            kod[12] = QChar(u'0' + (kod[12].digitValue() + 1) % 10);
        return kod;
    }
};

TRELVO_NA_OBU_SILNIKACH(RabatyKasoweTest);

// The year ending in the digit from five years back to four ahead (2025 for 5 and 2029 for 9 in 2026).
int RokZCyfra(int cyfra)
{
    const int rok = QDate::currentDate().year();
    // Ten consecutive years end in ten different digits, so exactly one matches and the return
    // after the loop serves only a value outside 0 to 9. In 2026 the window is 2021 to 2030, so 1
    // gives 2021 and 0 gives 2030.
    for (int r = rok - 5; r <= rok + 4; ++r)
        if (r % 10 == cyfra)
            return r;
    return rok;
}

TEST_P(RabatyKasoweTest, CodesAreReadByTheLayoutsTheSettingsSwitchOn)
{
    const int kontrId = DodajKontrahenta(u"Stały"_s);
    // This card's level, 6, is what the network 7 case expects. The network 12 case reads the same
    // number with setting 353 on and gets 5, the digit that follows the number in the code.
    DodajKarte(DodajKonto(kontrId), u"1234567"_s, QVariant(), QVariant(), 6);
    DodajKarte(DodajKonto(kontrId), u"DOWOLNY"_s, QVariant(), QVariant(), 8);
    // Expected results: 0 accepted, 1 expired, 3 a network not listed in 349 or 350, 4 a wrong
    // check digit, 5 no enabled layout fits, 6 a free-form code nobody holds. The first code
    // splits as 2011, 5, 13, 0123 and 4: year digit, month, number without its leading zero, and
    // level. A month of 13 ends up as December. A held card without an end date reports 1 January
    // 2200.
    struct {
        const char* Opis;
        std::map<int, int> Parametry;
        QString Kod;
        bool Dowolny;
        int Wynik;
        QString Numer;
        QDate WaznaDo;
        int Poziom;
    } przypadki[] = {
        {"2011, y 5 and mm 13 in 2026: ended last December",
         {{348, 1}, {352, 1}, {353, 1}},
         Ean(u"201151301234"_s),
         false,
         1,
         u"123"_s,
         QDate(RokZCyfra(5), 12, 31),
         4},
        {"a wrong check digit with the check",
         {{348, 1}, {351, 1}},
         Ean(u"201151301234"_s, true),
         false,
         4,
         {},
         {},
         0},
        {"a wrong check digit without it",
         {{348, 1}},
         Ean(u"201151301234"_s, true),
         false,
         0,
         u"123"_s,
         {},
         0},
        {"99 with its date",
         {{344, 1}, {352, 1}},
         Ean(u"990012349123"_s),
         false,
         0,
         u"1234"_s,
         QDate(RokZCyfra(9), 12, 31),
         0},
        {"network 7",
         {{346, 1}, {349, 7}, {350, 12}},
         Ean(u"990712345675"_s),
         false,
         0,
         u"1234567"_s,
         QDate(2200, 1, 1),
         6},
        {"network 12",
         {{346, 1}, {349, 7}, {350, 12}, {353, 1}},
         Ean(u"991212345675"_s),
         false,
         0,
         u"1234567"_s,
         QDate(2200, 1, 1),
         5},
        {"network 5", {{346, 1}, {349, 7}, {350, 12}}, Ean(u"990512345675"_s), false, 3, {}, {}, 0},
        {"993 layout", {{345, 1}}, Ean(u"993000123455"_s), false, 0, u"12345"_s, {}, 0},
        {"99 layouts off", {{348, 1}}, Ean(u"993000123455"_s), false, 5, {}, {}, 0},
        {"eight digits", {{344, 1}, {347, 1}}, u"99123457"_s, false, 5, {}, {}, 0},
        {"twelve digits", {{344, 1}, {347, 1}}, u"991234567890"_s, false, 5, {}, {}, 0},
        {"any code held", {{355, 1}}, u"DOWOLNY"_s, true, 0, {}, QDate(2200, 1, 1), 8},
        {"any code not held", {{355, 1}}, u"NIKT"_s, true, 6, {}, {}, 0},
        {"any code without its setting", {}, u"DOWOLNY"_s, true, 5, {}, {}, 0},
    };
    for (const auto& p : przypadki) {
        Ustaw(p.Parametry);
        // Built anew for each case, so a number, date or level left by one case can't make the
        // next one pass.
        auto rabaty = Rabaty();
        // The code is passed by reference and comes back trimmed, which the comparison with the
        // unpadded code below confirms.
        QString kod = u"  "_s + p.Kod + u" "_s;
        EXPECT_EQ(rabaty->SprawdzKarte(kod, p.Dowolny), p.Wynik) << p.Opis;
        EXPECT_EQ(kod, p.Kod) << p.Opis;
        EXPECT_EQ(rabaty->NumerKarty, p.Numer) << p.Opis;
        // A null date is turned into an invalid QDate, which is also what the empty braces in the
        // table produce.
        EXPECT_EQ(rabaty->WaznaDo.IsNull() ? QDate() : rabaty->WaznaDo.ToQDate(), p.WaznaDo) << p.Opis;
        EXPECT_EQ(rabaty->Poziom, p.Poziom) << p.Opis;
    }
}

TEST_P(RabatyKasoweTest, AYearDigitIsTheYearNearestTodayNotOfItsDecade)
{
    // Read any day: a digit one above this year's is next year, one below it last year.
    const int rok = QDate::currentDate().year();
    Ustaw({{344, 1}, {352, 1}});
    auto rabaty = Rabaty();
    // The outer offsets are the edges of the ten-year window, the inner ones the nearest
    // neighbours of today's year. In 2026 they stand for 2021, 2025, 2027 and 2030, the last lying
    // outside the current decade.
    for (int przesuniecie : {-5, -1, 1, 4}) {
        const int r = rok + przesuniecie;
        QString kod = Ean(u"99001234%1123"_s.arg(((r % 10) + 10) % 10));
        rabaty->SprawdzKarte(kod, false);
        EXPECT_EQ(rabaty->WaznaDo.ToQDate(), QDate(r, 12, 31)) << przesuniecie;
    }
}

TEST_P(RabatyKasoweTest, AFailedCardRaisesItsErrorOrAsksForANewCustomerWithTheRight)
{
    Ustaw({{346, 1}, {349, 7}, {355, 1}, {351, 1}, {344, 1}});
    auto rabaty = Rabaty();
    // Turns the outcome into text that can be compared: the error's number and description, or
    // "none" when the call returns normally. The code is taken by value because the checked method
    // needs a variable it may change.
    const auto blad = [&](QString kod, bool dowolny) {
        try {
            rabaty->SprawdzKarteZKomunikatem(kod, dowolny, true, false);
        } catch (const EQORWDError& e) {
            return u"%1 %2"_s.arg(e.MacCode()).arg(e.MacDescription());
        }
        return u"none"_s;
    };
    // Five digits fit no layout. That is not an error while free-form codes are not accepted, but
    // the same digits fail in the next check, where they are.
    EXPECT_EQ(blad(u"12345"_s, false), u"none"_s);
    EXPECT_EQ(blad(u"12345"_s, true),
              u"2898 Nie znaleziono stałego klienta o kodzie karty rabatowej '12345'"_s);
    EXPECT_TRUE(blad(Ean(u"990512345675"_s, true), false).startsWith(u"2889 Kod '"_s));
    // The module built earlier stays in use, so the new parameters must take effect at the next
    // check without building it again. With 351 off the check digit no longer matters, and network
    // 05 is refused because only 7 is listed.
    Ustaw({{346, 1}, {349, 7}});
    EXPECT_TRUE(blad(Ean(u"990512345675"_s), false).startsWith(u"2890 "_s));
    Ustaw({{344, 1}, {352, 1}});
    const int rok = QDate::currentDate().year() - 1;
    EXPECT_TRUE(blad(Ean(u"99001234%1123"_s.arg(rok % 10)), false)
                    .startsWith(u"2892 Karta stałego klienta była ważna do dnia "_s));
    QString kod = Ean(u"990512345675"_s);
    Ustaw({});
    // With every setting off the code can't be a card, and with the third argument false the call
    // reports this by returning false.
    EXPECT_FALSE(rabaty->SprawdzKarteZKomunikatem(kod, true, false, false));

    QStringList pytania;
    // Every question is answered No, so the offer of a new card is recorded but never taken up.
    TxTools::UstawObslugeMsgBox([&](const QString& tekst, const QString&, int) {
        pytania << tekst;
        return int(TxTools::idNo);
    });
    // The rights are read at log-in: each case logs in anew.
    const auto zPrawem = [&](bool prawo) {
        // Both rights are removed first, so the two runs differ only in right 84.
        Baza().ExecSQL(u"delete from Uprawnienie where UzId = :Uz and Rodzaj in (15, 84)"_s,
                       {{u"Uz"_s, Baza().GetUzId()}});
        if (prawo)
            Baza().ExecSQL(u"insert into Uprawnienie (UzId, Rodzaj) values (:Uz, 84)"_s,
                           {{u"Uz"_s, Baza().GetUzId()}});
        // The tables hold the connection and the module holds the tables, all by plain pointer.
        // Declaring them in this order makes them go in reverse, users first.
        auto baza = Db().NowePolaczenie();
        auto wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, baza.get());
        // Switched on in the newly opened tables, because Ustaw writes only through the fixture's
        // own.
        wykazy->PodajParametr(355)->SetAsInteger(1);
        auto r = TDmQORWDBase::Utworz<TDmQORRabatyKasowe>(nullptr, wykazy.get());
        QString nowa = u"NOWA"_s;
        try {
            return r->SprawdzKarteZKomunikatem(nowa, true, true, true) ? u"true"_s : u"false"_s;
        } catch (const EQORWDError& e) {
            return QString::number(e.MacCode());
        }
    };
    EXPECT_EQ(zPrawem(false), u"2898"_s);
    EXPECT_TRUE(pytania.isEmpty());
    // With the right the failure becomes a question instead of error 2898, and answering No ends
    // in a plain false.
    EXPECT_EQ(zPrawem(true), u"false"_s);
    EXPECT_TRUE(pytania.contains(u"Czy założyć nową kartę stałego klienta?"_s))
        << pytania.join(u" | "_s).toStdString();
}

// The goods code entry tries a code as a customer's card first where the settings scan cards everywhere.
TEST_P(RabatyKasoweTest, TheGoodsCodeEntryEndsWithAValidCardAndShowsAFailedOne)
{
    ZarejestrujOknaKlientow();
    QStringList bledy;
    TxTools::UstawObslugeMsgBox([&](const QString& tekst, const QString&, int) {
        bledy << tekst;
        return int(TxTools::idOK);
    });
    auto lista = TDmQORWDBase::Utworz<TDmQORListaTowarow>(nullptr, false, Wykazy());
    auto kody = TDmQORWDBase::Utworz<TDmQORListaKodowWazonych>(nullptr, false, Wykazy());
    kody->Wczytaj();
    // Returns the code only if the window closed with result 1 and flagged it as a customer's
    // card; anything else gives an empty string. The module is built inside, after the caller has
    // set the parameters, and is declared before the window that uses it so that it outlives it.
    const auto wpisz = [&](const QString& kod) {
        auto rabaty = Rabaty();
        TFmQORKodTowaru okno(nullptr, lista.get(), kody.get(), rabaty.get(), nullptr, 2, QString());
        okno.DostosujWszystkieKontrolki();
        okno.EdKod->setText(kod);
        okno.PodajStatBar()->ButtonByName(u"Kod"_s).DoClick();
        return okno.PodajWynikModalny() == 1 && okno.KartaKlienta ? okno.Kod : QString();
    };
    Ustaw({{344, 1}, {354, 1}});
    EXPECT_EQ(wpisz(Ean(u"990012349123"_s)), Ean(u"990012349123"_s));
    Ustaw({{344, 1}, {351, 1}, {354, 1}});
    EXPECT_EQ(wpisz(Ean(u"990012349123"_s, true)), QString());
    // Stops the test here if no message came, since reading the last element of an empty list is
    // undefined.
    ASSERT_FALSE(bledy.isEmpty());
    EXPECT_TRUE(bledy.last().contains(u"Błąd sumy kontrolnej kodu karty"_s)) << bledy.last().toStdString();
    Ustaw({{344, 1}});
    EXPECT_EQ(wpisz(Ean(u"990012349123"_s)), QString()) << "without setting 354 a code is goods";

    // A quantity typed before a card's code: a warning, the quantity dropped and the dialog stays.
    Ustaw({{344, 1}, {354, 1}});
    QStringList tytuly;
    // Emptied so that the exact comparison at the end sees only the messages of this part.
    bledy.clear();
    TxTools::UstawObslugeMsgBox([&](const QString& tekst, const QString& tytul, int) {
        bledy << tekst;
        tytuly << tytul;
        return int(TxTools::idOK);
    });
    auto rabaty = Rabaty();
    TFmQORKodTowaru okno(nullptr, lista.get(), kody.get(), rabaty.get(), nullptr, 2, QString());
    okno.IloscDozwolona = true;
    okno.DostosujWszystkieKontrolki();
    okno.EdKod->setText(u"12"_s);
    okno.PodajStatBar()->ButtonByName(u"Ilosc"_s).DoClick();
    // Must hold before going on: if the quantity had not been accepted, the later checks that it
    // was dropped would pass without proving anything.
    ASSERT_TRUE(okno.IloscWpisana);
    okno.EdKod->setText(Ean(u"990012349123"_s));
    okno.PodajStatBar()->ButtonByName(u"Kod"_s).DoClick();
    // A modal result of 0 means the window has not been closed, although the code itself is a
    // valid card.
    EXPECT_EQ(okno.PodajWynikModalny(), 0);
    EXPECT_FALSE(okno.KartaKlienta);
    EXPECT_FALSE(okno.IloscWpisana);
    EXPECT_TRUE(okno.Ilosc.IsZero());
    EXPECT_EQ(tytuly, QStringList{u"Kod karty stałego klienta"_s});
    EXPECT_EQ(bledy, QStringList{u"Wpisano ilość i wprowadzono kod karty stałego klienta.\r\n"
                                 "Zachodzi obawa, że nastąpiła jakaś pomyłka."_s});
}

TEST_P(RabatyKasoweTest, TheSchemeSettingsAreReadOnlyWithTheSpecialRulesAndTheCurrentPeriod)
{
    const auto ustaw = [this](const QString& nazwa, const QString& wartosc) {
        Baza().ZapiszWartoscKonfiguracji(u"Tervalis"_s, nazwa, wartosc);
    };
    const TDateTime dzis = TDateTime::Today();
    const auto dzien = [&](double przesuniecie) { return TdtTools::ToString(dzis + przesuniecie, 1); };
    // Written before the special rules are switched on, to show that stored values stay unused
    // until then. The second module below picks up the same values.
    ustaw(u"PozCenPrac"_s, u"2"_s);
    ustaw(u"SprzedawacCzas"_s, u"0"_s);
    ustaw(u"WZKontrId"_s, u"-7"_s);
    ustaw(u"SprawdzacLimit"_s, u"1"_s);
    Ustawienia::Instalacji()->setValue(u"Tervalis/PortCzytnika"_s, u" COM3 "_s);
    {
        auto rabaty = Rabaty();
        EXPECT_FALSE(rabaty->ZasadySpecjalne);
        EXPECT_FALSE(rabaty->SprawdzacLimit) << "nothing is read while the special rules are off";
        EXPECT_EQ(rabaty->PozCenPrac, 1);
        EXPECT_EQ(rabaty->PortCzytnika, QString()) << "nor the reader's port";
    }
    ustaw(u"ZasadySpecjalne"_s, u"1"_s);
    // Stored price levels count from 0 and the fields from 1, so 3 becomes 4 and the 2 stored
    // earlier becomes 3. A value outside the range, like the 4 below, falls back to level 1, as
    // does a missing one.
    ustaw(u"PozCenBezKarty"_s, u"3"_s);
    ustaw(u"PozCenKontr"_s, u"4"_s);
    ustaw(u"SprzedawacPrac"_s, u"1"_s);
    ustaw(u"SprzedawacWydz"_s, u"0"_s);
    // Period 1 ended yesterday; period 2 runs from yesterday to tomorrow, period 3 from tomorrow on.
    ustaw(u"Okres1Od"_s, dzien(-10));
    // The time of day is there to be cut off: the period must start at the beginning of yesterday.
    // It is the latest period already begun, and the start of period 3 serves as its end.
    ustaw(u"Okres2Od"_s, dzien(-1) + u" 15:30:00"_s);
    ustaw(u"Okres3Od"_s, dzien(1));
    ustaw(u"Limit1P"_s, u"100"_s);
    // The third decimal is rounded, giving 12.35, while the negative limit below is read as zero.
    // The 100 of period 1 must not show up at all.
    ustaw(u"Limit2P"_s, u"12.345"_s);
    ustaw(u"Limit2K"_s, u"-3"_s);
    ustaw(u"Limit2W"_s, u"8"_s);
    auto rabaty = Rabaty();
    EXPECT_TRUE(rabaty->ZasadySpecjalne);
    EXPECT_TRUE(rabaty->SprawdzacLimit);
    EXPECT_FALSE(rabaty->WymuszacKarte);
    EXPECT_EQ(rabaty->PozCenBezKarty, 4);
    EXPECT_EQ(rabaty->PozCenPrac, 3);
    EXPECT_EQ(rabaty->PozCenCzas, 1);
    EXPECT_EQ(rabaty->PozCenKontr, 1) << "a stored 4 is no level";
    EXPECT_FALSE(rabaty->BlokadySprzedazy.Contains(1));
    EXPECT_TRUE(rabaty->BlokadySprzedazy.Contains(2));
    EXPECT_FALSE(rabaty->BlokadySprzedazy.Contains(3)) << "a missing setting allows the kind";
    EXPECT_TRUE(rabaty->BlokadySprzedazy.Contains(4));
    // A negative number other than -1 is brought to -1.
    EXPECT_EQ(rabaty->WZKontrId, -1);
    EXPECT_EQ(rabaty->OkresOd, dzis - 1.0) << "the start's day, without its time";
    EXPECT_EQ(rabaty->OkresDo, dzis + 1.0);
    EXPECT_EQ(rabaty->LimitP, Currency::FromDouble(12.35));
    EXPECT_EQ(rabaty->LimitK, Currency());
    EXPECT_EQ(rabaty->LimitW, Currency::FromInt(8));
    EXPECT_EQ(rabaty->PortCzytnika, u"COM3"_s);
    // These settings are kept apart from the configuration written through the database, so the
    // test removes them itself. Failed EXPECT checks don't leave the function, so this line is
    // still reached after them.
    Ustawienia::Instalacji()->remove(u"Tervalis"_s);
}

TEST(OpisKartyKlienta, TheDescriptionOfAReceiptsCardSplitsBackIntoWhatWasWritten)
{
    TOpisKarty karta;
    karta.Numer = u" 123 "_s;
    karta.Nazwa = u"Klient"_s;
    karta.Rodzaj = 4;
    EXPECT_EQ(ZbudujOpisKarty(karta), u"123;Klient;4;"_s);
    // Half a day is added so that the round trip has to keep the time, here noon, as well as the
    // date.
    karta.Data = TDateTime::FromQDate(QDate(2026, 3, 10)) + 0.5;
    const QString opis = ZbudujOpisKarty(karta);
    TOpisKarty odczyt;
    ASSERT_TRUE(RozbierzOpisKarty(opis, odczyt));
    EXPECT_EQ(odczyt.Numer, u"123"_s);
    EXPECT_EQ(odczyt.Data, karta.Data);
    // A card without a number has no description at all, whatever its other fields hold.
    karta.Numer = u"  "_s;
    EXPECT_EQ(ZbudujOpisKarty(karta), QString());

    // Only the number is required. A blank or missing name is replaced by the number, so " 77 ;
    // ;12;nie data" gives 77 twice; its kind 12 becomes 0 and its unreadable date stays null.
    struct {
        const char* Opis;
        bool Wynik;
        QString Numer, Nazwa;
        int Rodzaj;
    } przypadki[] = {
        {"123;Klient;4;", true, u"123"_s, u"Klient"_s, 4},
        {" 77 ; ;12;nie data", true, u"77"_s, u"77"_s, 0},
        {"55", true, u"55"_s, u"55"_s, 0},
        {"  ", false, {}, {}, 0},
        {";Klient;3;", false, {}, {}, 0},
    };
    for (const auto& p : przypadki) {
        TOpisKarty k;
        // Filled with a value no case expects, to prove that the kind is overwritten even when
        // splitting fails.
        k.Rodzaj = 9;
        EXPECT_EQ(RozbierzOpisKarty(QString::fromUtf8(p.Opis), k), p.Wynik) << p.Opis;
        EXPECT_EQ(k.Numer, p.Numer) << p.Opis;
        EXPECT_EQ(k.Nazwa, p.Nazwa) << p.Opis;
        EXPECT_EQ(k.Rodzaj, p.Rodzaj) << p.Opis;
        EXPECT_TRUE(k.Data.IsNull()) << p.Opis;
    }
}

} // namespace
