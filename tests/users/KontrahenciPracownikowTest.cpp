// Employee contractors of users on both engines: created for users without one, refreshed when the name,
// the activity or the employee mark differ, left untouched when right, and a stop part-way keeping and
// reporting what was saved. Also the user's identifier and toolbar look-ups the contractor side uses.

#include "framework/Postep.h"
#include "framework/QORPrzerwanie.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MCfgParams.h"
#include "platform/korvel/MConfig.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/users/UzytkownikBazaTest.h"

#include <QStringList>
#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

// Stops when asked for the n-th time, counting from 1 (0: never).
class TPostepZPrzerwaniem : public TPostep
{
public:
    explicit TPostepZPrzerwaniem(int przerwijZa) : PrzerwijZa(przerwijZa) {}
    void UstawTekst1(const QString& t) override { Teksty << t; }
    void UstawTekst2(const QString& t) override { Teksty << t; }
    void UstawTekst3(const QString&) override {}
    void UstawProcent(int) override {}
    bool CzyPrzerwac() override { return ++Pytania == PrzerwijZa; }
    void WykonajWWatkuOkna(const std::function<void()>& kod) override { kod(); }
    int PrzerwijZa;
    int Pytania = 0;
    QStringList Teksty;
};

class KontrahenciPracownikowTest : public UzytkownikBazaTest
{
protected:
    void TearDown() override
    {
        UstawWykonawcePostepu({});
        UzytkownikBazaTest::TearDown();
    }
    struct TWynik {
        bool Ukonczone;
        int Utworzeni, Zaktualizowani, Pierwszy;
    };
    TWynik Uruchom(std::initializer_list<int> idy, bool zPostepem = false)
    {
        TMacSetOfIntegers zbior;
        for (int id : idy)
            zbior.Add(id);
        return Uruchom(zbior, zPostepem);
    }
    TWynik Uruchom(const TMacSetOfIntegers& zbior, bool zPostepem)
    {
        TWynik w{};
        w.Ukonczone = TDmQORUzytkownik::UtworzKontrahentowPracownikow(
            Wykazy.get(), zbior, zPostepem, w.Utworzeni, w.Zaktualizowani, w.Pierwszy);
        return w;
    }
    // "name|active|employee mark" of the user's employee contractor, "<brak>" without one.
    QString Kontrahent(int uzId)
    {
        return Tekst(u"select K.Nazwa || '|' || K.Aktywny || '|' || coalesce((select Tekst from KontrOpis O "
                     "where O.KontrId = K.KontrId and O.Znaczenie = 140), '-') "
                     "from PowiazanieUz P join Kontrahent K on K.KontrId = P.Id where P.UzId = :U and "
                     "P.RodzajPow = 2004"_s,
                     {{u"U"_s, uzId}});
    }
    int KontrId(int uzId)
    {
        return Tekst(u"select Id from PowiazanieUz where UzId = :U and RodzajPow = 2004"_s, {{u"U"_s, uzId}})
            .toInt();
    }
};

TEST_P(KontrahenciPracownikowTest, TworzyIOdswiezaTylkoRozne)
{
    const int jan = Zapisany(u"JAN"_s);
    const int bezNazwiska = Zapisany(u"ANON"_s, [](TDmQORUzytkownik& u) { u.UstawNazwisko(QString()); });
    const int nieaktywny = Zapisany(u"BYLY"_s, [](TDmQORUzytkownik& u) { u.UstawAktywny(false); });

    TWynik w = Uruchom({jan, bezNazwiska, nieaktywny});
    EXPECT_TRUE(w.Ukonczone);
    EXPECT_EQ(w.Utworzeni, 3);
    EXPECT_EQ(w.Zaktualizowani, 0);
    EXPECT_EQ(w.Pierwszy, KontrId(jan));
    EXPECT_EQ(Kontrahent(jan), u"Nazwisko JAN|1|1"_s);
    EXPECT_EQ(Kontrahent(bezNazwiska), u"ANON|1|1"_s);
    EXPECT_EQ(Kontrahent(nieaktywny), u"Nazwisko BYLY|0|1"_s);
    auto u = Wczytany(jan);
    EXPECT_EQ(u->PodajPowiazanyKontrId(), KontrId(jan));

    // All right now: nothing is written.
    const QString zmiana =
        Tekst(u"select Zmiana from Kontrahent where KontrId = :K"_s, {{u"K"_s, KontrId(jan)}});
    w = Uruchom({jan, bezNazwiska, nieaktywny});
    EXPECT_EQ(w.Utworzeni + w.Zaktualizowani, 0);
    EXPECT_EQ(w.Pierwszy, -1);
    EXPECT_EQ(Tekst(u"select Zmiana from Kontrahent where KontrId = :K"_s, {{u"K"_s, KontrId(jan)}}), zmiana);

    // A deactivated and renamed user, and a contractor that lost its employee mark, are refreshed in place.
    u->UstawAktywny(false);
    u->UstawNazwisko(u"Kowalski"_s);
    u->Zapisz();
    Baza().ExecSQL(u"delete from KontrOpis where KontrId = :K and Znaczenie = 140"_s,
                   {{u"K"_s, KontrId(bezNazwiska)}});
    const int kontrJana = KontrId(jan);
    w = Uruchom({jan, bezNazwiska, nieaktywny});
    EXPECT_EQ(w.Utworzeni, 0);
    EXPECT_EQ(w.Zaktualizowani, 2);
    EXPECT_EQ(Kontrahent(jan), u"Kowalski|0|1"_s);
    EXPECT_EQ(KontrId(jan), kontrJana);
    EXPECT_EQ(Kontrahent(bezNazwiska), u"ANON|1|1"_s);
}

TEST_P(KontrahenciPracownikowTest, ZbiorUzytkownikowOgranicza)
{
    const int a = Zapisany(u"A"_s);
    const int b = Zapisany(u"B"_s);
    // Over 254 ids every user is read and the set applied while reading.
    TMacSetOfIntegers duzy;
    duzy.Add(a);
    for (int i = 0; i < 299; ++i)
        duzy.Add(100000 + i);
    TWynik w = Uruchom(duzy, false);
    EXPECT_EQ(w.Utworzeni, 1);
    EXPECT_EQ(Kontrahent(b), u"<brak>"_s);
    EXPECT_NE(Kontrahent(a), u"<brak>"_s);
    // An empty set takes every user, the test's own log-in user among them.
    w = Uruchom({});
    EXPECT_EQ(w.Utworzeni, 2);
    EXPECT_NE(Kontrahent(b), u"<brak>"_s);
}

TEST_P(KontrahenciPracownikowTest, PrzerwanieZostawiaZapisaneIJeLiczy)
{
    TMacSetOfIntegers idy;
    for (int i = 0; i < 12; ++i)
        idy.Add(Zapisany(u"U"_s + QString::number(10 + i)));
    // Asked once while reading, then before the 1st and the 11th contractor: the third question stops it.
    TPostepZPrzerwaniem postep(3);
    UstawWykonawcePostepu([&](TDmQORWDWykazy*, bool mozliwePrzerwanie, const QList<QPixmap>*,
                              const TOperacjaZPostepem& operacja) {
        EXPECT_TRUE(mozliwePrzerwanie);
        try {
            operacja(postep);
        } catch (const EQORPrzerwanie&) {
            return false;
        }
        return true;
    });
    const TWynik w = Uruchom(idy, true);
    EXPECT_FALSE(w.Ukonczone);
    EXPECT_EQ(w.Utworzeni, 10);
    EXPECT_EQ(Tekst(u"select count(*) from PowiazanieUz where RodzajPow = 2004"_s), u"10"_s);
    EXPECT_EQ(postep.Teksty.first(), u"Analiza danych w bazie "_s);
    EXPECT_TRUE(postep.Teksty.contains(u"Tworzenie i aktualizacja kontrahentów"_s));
    EXPECT_EQ(postep.Teksty.last(), u"10 / 12"_s);
}

TEST_P(KontrahenciPracownikowTest, IdentyfikatorIPasekUzytkownika)
{
    const int id = Zapisany(u"  OLA  "_s);
    EXPECT_EQ(TDmQORUzytkownik::PodajIdentyfikatorUzytkownika(Wykazy.get(), id), u"OLA"_s);
    EXPECT_EQ(TDmQORUzytkownik::PodajIdentyfikatorUzytkownika(Wykazy.get(), 999999), QString());
    EXPECT_EQ(NazwaKontrahentaPracownika(u" X "_s, QString()), u" X "_s);

    Baza().ExecSQL(u"update Uzytkownik set Zmiana = null where UzId = :U"_s, {{u"U"_s, id}});
    TMConfig pasek;
    pasek.GetParams().Add(u"Ikona"_s, u"Drukuj"_s);
    TDmQORUzytkownik::ZapiszUstawieniaPaskaUzytkownika(Wykazy.get(), pasek, id);
    TMConfig wczytany;
    Baza().WczytajKonfiguracjeZZasob(wczytany, 2005, id);
    ASSERT_NE(wczytany.GetParams().Find(u"Ikona"_s), nullptr);
    EXPECT_EQ(wczytany.GetParams().Find(u"Ikona"_s)->GetAsString(), u"Drukuj"_s);
    EXPECT_EQ(
        Tekst(u"select count(*) from Uzytkownik where UzId = :U and Zmiana is not null"_s, {{u"U"_s, id}}),
        u"1"_s);
}

} // namespace

TRELVO_NA_OBU_SILNIKACH(KontrahenciPracownikowTest);
