#include "tests/goods/TowarTest.h"

#include "contractors/DmQORListaKontrahentow.h"
#include "framework/OknoEdycjiElementu.h"
#include "goods/DmQORAsortyment.h"
#include "goods/DmQORJednostka.h"
#include "goods/DmQORKategoria.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/qordb/QORTransakcja.h"
#include "tests/support/OdpowiedzOdczytu.h"

#include <QLocale>
#include <algorithm>
#include <vector>

// Services of the goods record around the row: the head office's commands, names from the dictionaries,
// notes saved alone, prices from margins, CKU numbering, parameter values and linked contractors.
class TowarUslugiTest : public TowarTest
{
protected:
    void Polecenie(const QString& nazwa, const QString& wartosc)
    {
        Baza().ZapiszWartoscKonfiguracji(u"PoleceniaZCentrali"_s, nazwa, wartosc);
    }
    // Margins and night mark-ups in the margin form ("w 100"), as the price examples assume.
    void FormyMarzy()
    {
        Parametr(u"RachunekMarzy"_s, u"0"_s);
        Parametr(u"RachunekNarzutuNocnego"_s, u"0"_s);
    }
    int Kontrahent(const char* nazwa, int aktywny = 1)
    {
        Baza().ExecSQL(u"insert into Kontrahent (Nazwa, Aktywny) values (:N, :A)"_s,
                       {{u"N"_s, QString::fromLatin1(nazwa)}, {u"A"_s, aktywny}});
        return Baza().PobierzAutoId();
    }
};

TRELVO_NA_OBU_SILNIKACH(TowarUslugiTest);

TEST_P(TowarUslugiTest, PoleceniaCentraliTylkoWSklepie)
{
    Polecenie(u"WolnoDodawacKodyEAN"_s, u"0"_s);
    Polecenie(u"SpecjalneBlokadyWSklepie"_s, u"  xx NWTW yy "_s);
    UstawCentrale(true);
    T().UstawCKU(u"C1"_s);
    EXPECT_TRUE(T().CzyWolnoDodawacKodyEAN());
    EXPECT_TRUE(T().CzyWolnoDodawacKodyWazone());
    EXPECT_TRUE(T().CzyWolnoDodawacKodyInne());
    EXPECT_FALSE(T().CzyStratyNarzuconePrzezCentrale());
    EXPECT_EQ(T().PodajSpecjalneBlokadyWSklepie(), QString());

    UstawCentrale(false);
    UstawNumerSklepu(3);
    EXPECT_FALSE(T().CzyWolnoDodawacKodyEAN());
    EXPECT_TRUE(T().CzyWolnoDodawacKodyWazone());
    EXPECT_TRUE(T().CzyWolnoDodawacKodyInne());
    EXPECT_EQ(T().PodajSpecjalneBlokadyWSklepie(), u"xx NWTW yy"_s);
    // A command the group lacks is imposed, but only on central goods.
    EXPECT_FALSE(T().CzyStratyNarzuconePrzezCentrale());
    T().UstawCKU(u"C1"_s);
    EXPECT_TRUE(T().CzyStratyNarzuconePrzezCentrale());

    // Read once for the record's life, across goods items.
    Polecenie(u"WolnoDodawacKodyEAN"_s, u"1"_s);
    T().Nowy();
    EXPECT_FALSE(T().CzyWolnoDodawacKodyEAN());
}

TEST_P(TowarUslugiTest, NieudanyOdczytPolecenPonawianyPrzyKazdymWywolaniu)
{
    Polecenie(u"WolnoDodawacKodyInne"_s, u"0"_s);
    UstawNumerSklepu(3);
    Baza().ExecSQL(u"alter table Konfig rename to KonfigWylaczony"_s);
    EXPECT_THROW(T().CzyWolnoDodawacKodyInne(), std::exception);
    // A second call must not find the permissive defaults in force.
    EXPECT_THROW(T().CzyWolnoDodawacKodyInne(), std::exception);
    Baza().ExecSQL(u"alter table KonfigWylaczony rename to Konfig"_s);
    EXPECT_FALSE(T().CzyWolnoDodawacKodyInne());
}

TEST_P(TowarUslugiTest, ZnacznikiNowychTowarowIPrasyZPrawami)
{
    struct Przypadek {
        std::vector<int> bez;
        QString blokady;
        bool towary, prasa;
    };
    const Przypadek przypadki[] = {
        {{}, u""_s, true, true},
        {{}, u"abc NWTW def"_s, false, true},
        {{}, u"NWPR"_s, true, false},
        {{12}, u""_s, false, true},
        {{78}, u"NWTW"_s, false, false},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.blokady.toStdString());
        BezPraw({12, 78});
        for (int prawo : {12, 78})
            if (std::find(p.bez.begin(), p.bez.end(), prawo) == p.bez.end())
                Baza().ExecSQL(u"insert into Uprawnienie (UzId, Rodzaj) values (:U, :R)"_s,
                               {{u"U"_s, Baza().GetUzId()}, {u"R"_s, prawo}});
        BezPraw({});
        EXPECT_EQ(CzyWolnoBezZnacznikaNWTW(&Wykazy(), p.blokady), p.towary);
        EXPECT_EQ(CzyWolnoBezZnacznikaNWPR(&Wykazy(), p.blokady), p.prasa);
    }
}

TEST_P(TowarUslugiTest, NazwySlownikowIPrecyzjaJednostki)
{
    Baza().ExecSQL(u"insert into JM (Nazwa, Precyzja) values ('kg', 3)"_s);
    const int kg = Baza().PobierzAutoId();
    EXPECT_EQ(T().PodajNazweJednostki(), u"szt"_s);
    EXPECT_EQ(T().PodajPrecyzjeJednostki(), 0);
    EXPECT_EQ(T().PodajNazweAsortymentu(), u"Ogólny"_s);
    EXPECT_EQ(T().PodajNazweArtykulu(), QString());
    T().UstawJMId(kg);
    EXPECT_EQ(T().PodajNazweJednostki(), u"kg"_s);
    EXPECT_EQ(T().PodajPrecyzjeJednostki(), 3);
    T().UstawJMId(kg + 100);
    EXPECT_EQ(T().PodajNazweJednostki(), u"<błąd odczytu>"_s);
    EXPECT_EQ(T().PodajPrecyzjeJednostki(), 3);
    T().UstawJMId(JMId);
    EXPECT_EQ(T().PodajNazweJednostki(), u"szt"_s);
}

TEST_P(TowarUslugiTest, SameNotatkiRejestrujaZmianeWTransakcji)
{
    const int id = Zapisany(u"501"_s);
    WyczyscZmiany();
    T().ZapiszSameNotatki();
    EXPECT_EQ(Zmiany(id), QStringList{u"206"_s});

    WyczyscZmiany();
    {
        // The caller's transaction is the caller's to end.
        TQORTransakcja transakcja(Baza());
        T().ZapiszSameNotatki();
    }
    EXPECT_EQ(Zmiany(id), QStringList());
}

namespace
{

// A number as the workstation writes it.
QString Dziesietna(const char* tekst)
{
    return QString::fromLatin1(tekst).replace(u'.', QLocale().decimalPoint());
}

} // namespace

TEST_P(TowarUslugiTest, StanyLaczneIGraniceMagazynu)
{
    T().Nowy();
    EXPECT_EQ(T().PodajStanLaczny(), Currency());
    const int id = Zapisany(u"601"_s);
    const int sklep = Liczba(u"select MagId from Magazyn where Nazwa = 'Sklep'"_s);
    const int hurtownia = Liczba(u"select MagId from Magazyn where Nazwa = 'Hurtownia'"_s);
    Baza().ExecSQL(u"update Istw set StanMag = 5.0004, BlokadaMag = 1.5004, StanMin = -2, StanMax = 10.0004 "
                   "where TowId = :T and MagId = :M"_s,
                   {{u"T"_s, id}, {u"M"_s, sklep}});
    Baza().ExecSQL(u"update Istw set StanMag = -2 where TowId = :T and MagId = :M"_s, {{u"T"_s, id}, {u"M"_s, hurtownia}});
    Baza().ExecSQL(u"insert into Magazyn (Nazwa) values ('Nowy')"_s);
    const int nowy = Baza().PobierzAutoId();
    T().Wczytaj(id);

    // Each row is a quantity of 3 decimals before it is summed.
    EXPECT_EQ(T().PodajStanLaczny(), Kwota("3"));
    EXPECT_EQ(T().PodajBlokadeLaczna(), Kwota("1.5"));
    EXPECT_EQ(T().PodajStanMagazynu(sklep, true), Kwota("6.5"));
    Currency stanMin, stanMax;
    T().PodajStanMinMax(sklep, stanMin, stanMax);
    EXPECT_EQ(stanMin, Currency());
    EXPECT_EQ(stanMax, Kwota("10"));
    T().PodajStanMinMax(-1, stanMin, stanMax);
    EXPECT_EQ(stanMax, Currency());

    EXPECT_TRUE(PodajStanMinMaxZBazy(&Wykazy(), sklep, id, stanMin, stanMax));
    EXPECT_EQ(stanMin, Currency());
    EXPECT_EQ(stanMax, Kwota("10"));
    EXPECT_TRUE(PodajStanMinMaxZBazy(&Wykazy(), nowy, id, stanMin, stanMax));
    EXPECT_EQ(stanMax, Currency());
    EXPECT_FALSE(PodajStanMinMaxZBazy(&Wykazy(), -1, id, stanMin, stanMax));
}

TEST_P(TowarUslugiTest, TekstySiatkiStanowWedlugPraw)
{
    const int id = Zapisany(u"602"_s, [](TDmQORTowar& t) { t.UstawCeneEw(Kwota("12.5")); });
    Baza().ExecSQL(u"update Istw set StanMag = 2.5, BlokadaMag = -2, StanMin = -2, StanMax = 5 where TowId = :T"_s,
                   {{u"T"_s, id}});
    T().Wczytaj(id);
    T().WczytajStany();
    TKMQuery& q = *T().QStany;
    q.First();
    const auto tekst = [&q](const char* pole) { return q.FieldByName(QString::fromLatin1(pole)).GetDisplayText(); };
    // The unit has no decimals: whole numbers show bare, fractions as they are.
    EXPECT_EQ(tekst("StanMag"), Dziesietna("2.5"));
    EXPECT_EQ(tekst("BlokadaMag"), u"-2"_s);
    EXPECT_EQ(tekst("StanMin"), u"0"_s);
    EXPECT_EQ(tekst("StanMax"), u"5"_s);
    EXPECT_EQ(tekst("CenaMag"), Dziesietna("12.50"));
    T().QStanyFieldsIloscSetText(q.FieldByName(u"StanMax"_s), Dziesietna("7.25"));
    EXPECT_EQ(q.FieldByName(u"StanMax"_s).GetAsCurrency(), Kwota("7"));
    EXPECT_EQ(KodBledu([&] { T().QStanyFieldsIloscSetText(q.FieldByName(u"StanMin"_s), u"abc"_s); }), 2405);
    EXPECT_EQ(KodBledu([&] { T().QStanyFieldsCenaMagSetText(q.FieldByName(u"CenaMag"_s), u"-1"_s); }), 2406);

    BezPraw({13, 26});
    T().Wczytaj(id);
    T().WczytajStany();
    TKMQuery& bez = *T().QStany;
    bez.First();
    EXPECT_EQ(bez.FieldByName(u"StanMag"_s).GetDisplayText(), QString());
    EXPECT_EQ(bez.FieldByName(u"StanMin"_s).GetDisplayText(), QString());
    EXPECT_EQ(bez.FieldByName(u"BlokadaMag"_s).GetDisplayText(), u"-2"_s);
    EXPECT_EQ(bez.FieldByName(u"CenaMag"_s).GetDisplayText(), QString());
    T().QStanyFieldsIloscSetText(bez.FieldByName(u"StanMax"_s), u"9"_s);
    T().QStanyFieldsCenaMagSetText(bez.FieldByName(u"CenaMag"_s), u"99"_s);
    EXPECT_EQ(bez.FieldByName(u"StanMax"_s).GetAsCurrency(), Kwota("5"));
    // The price unseen may still be typed: the window decides who edits it.
    EXPECT_EQ(bez.FieldByName(u"CenaMag"_s).GetAsCurrency(), Kwota("99"));
}

// Margin forms throughout and no VAT, so the tables round net prices to whole grosze: purchase 8 with a
// margin of 20% gives 10; a wholesale discount of 10% gives 9 of 10; a night mark-up of 20% gives 12.50.
TEST_P(TowarUslugiTest, CenyZMarzWedlugRodzajuZmiany)
{
    struct Przypadek {
        int rodzaj;
        const char* cenaEw;
        int sledzPartii;
        const char *det, *hurt, *noc;
    };
    const Przypadek przypadki[] = {
        {1, "8", 0, "10", "9", "12.5"},  {2, "8", 0, "10", "9", "12.5"}, {3, "8", 0, "10", "9", "12.5"},
        {4, "8", 0, "20", "18", "0"},    {5, "8", 0, "20", "0", "25"},   {6, "8", 0, "20", "18", "25"},
        // Kinds 7 and 8 (the wholesale or the night price typed in) recalculate nothing: the typed price stays.
        {7, "8", 0, "20", "0", "0"},     {8, "8", 0, "20", "0", "0"},
        // No purchase price, or a set: the retail price stays and the others follow it.
        {1, "0", 0, "20", "18", "25"},   {1, "8", 5, "20", "18", "25"},
    };
    FormyMarzy();
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.rodzaj);
        T().Nowy();
        T().UstawStawke(0);
        T().UstawSledzPartii(p.sledzPartii);
        T().UstawCeneEw(Kwota(p.cenaEw));
        T().UstawMarze(Kwota("0.2"));
        T().UstawHurtRabat(Kwota("0.1"));
        T().UstawNocNarzut(Kwota("0.2"));
        T().UstawCeneDet(Kwota("20"));
        T().PrzeliczCeny(p.rodzaj);
        EXPECT_EQ(T().PodajCeneDet(), Kwota(p.det));
        EXPECT_EQ(T().PodajCeneHurt(), Kwota(p.hurt));
        EXPECT_EQ(T().PodajCeneNoc(), Kwota(p.noc));
    }
    EXPECT_EQ(T().WyliczCeneDetWgMarzy(), Kwota("10"));
}

TEST_P(TowarUslugiTest, CenyOdCenyZakupuIZAsortymentu)
{
    FormyMarzy();
    Parametr(u"WszystkieCenySpLiczoneOdCenyZak"_s, u"1"_s);
    Baza().ExecSQL(u"update Asort set Marza = 0.2, HurtRabat = 0.1, NocNarzut = 0.2 where AsId = :A"_s, {{u"A"_s, AsId}});
    T().UstawStawke(0);
    T().UstawCeneEw(Kwota("8"));
    T().UstawWgAsortymentu();
    EXPECT_EQ(T().PodajMarze(), Kwota("0.2"));
    EXPECT_EQ(T().PodajHurtRabatWFormieMarzy(), Kwota("0.1"));
    // Kind 3 with prices from the purchase price changes the retail price alone.
    EXPECT_EQ(T().PodajCeneDet(), Kwota("10"));
    EXPECT_EQ(T().PodajCeneHurt(), Currency());
    EXPECT_EQ(T().PodajCeneNoc(), Currency());
    T().PrzeliczCeny(1);
    EXPECT_EQ(T().PodajCeneHurt(), Kwota("8.89"));
    EXPECT_EQ(T().PodajCeneNoc(), Kwota("10"));

    // Values of 0 and a missing assortment change nothing.
    Baza().ExecSQL(u"update Asort set Marza = 0 where AsId = :A"_s, {{u"A"_s, AsId}});
    T().UstawMarze(Kwota("0.5"));
    T().UstawWgAsortymentu();
    EXPECT_EQ(T().PodajMarze(), Kwota("0.5"));
    T().UstawAsId(AsId + 100);
    T().UstawWgAsortymentu();
    EXPECT_EQ(T().PodajMarze(), Kwota("0.5"));
}

TEST_P(TowarUslugiTest, PrawaDoCenZapisanegoTowaru)
{
    FormyMarzy();
    const int id = Zapisany(u"701"_s, [](TDmQORTowar& t) {
        t.UstawStawke(0);
        t.UstawCeneEw(Kwota("8"));
        t.UstawMarze(Kwota("0.2"));
        t.UstawHurtRabat(Kwota("0.1"));
        t.UstawCeneDet(Kwota("20"));
    });
    BezPraw({68, 91});
    for (int rodzaj : {2, 3, 6}) {
        T().Wczytaj(id);
        T().PrzeliczCeny(rodzaj);
        EXPECT_EQ(T().PodajCeneHurt(), Currency()) << rodzaj;
    }
    T().Wczytaj(id);
    T().PrzeliczCeny(1);
    EXPECT_EQ(T().PodajCeneHurt(), Kwota("9"));
    T().Wczytaj(id);
    T().PrzeliczCeny(4);
    EXPECT_EQ(T().PodajCeneHurt(), Kwota("18"));
}

TEST_P(TowarUslugiTest, WolnyKodCKU)
{
    struct Przypadek {
        QStringList kody;
        QString wynik;
    };
    const Przypadek przypadki[] = {
        {{}, u"AB000001"_s},
        {{u"AB000001"_s, u"AB000002"_s, u"AB000004"_s}, u"AB000003"_s},
        {{u"AB000002"_s, u"AB000003"_s}, u"AB000001"_s},
        // Five digits or a letter do not count, a seventh digit is ignored, a repeat makes no gap.
        {{u"AB00001"_s, u"AB0000X2"_s, u"AB0000019"_s, u"AB000002"_s, u" AB000002"_s}, u"AB000003"_s},
        {{u"XY000001"_s, u"000001"_s}, u"AB000001"_s},
        // The prefix in another letter case counts, and sorts with the others.
        {{u"ab000001"_s, u"AB000002"_s}, u"AB000003"_s},
        {{u"AB999997"_s}, u"AB000001"_s},
    };
    Parametr(u"PrefixCKU"_s, u" AB "_s, u"Centrala"_s);
    int numer = 0;
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.wynik.toStdString());
        Baza().ExecSQL(u"delete from Towar"_s);
        for (const QString& kod : p.kody)
            Baza().ExecSQL(u"insert into Towar (Nazwa, Kod, CKU) values ('t', :K, :C)"_s,
                           {{u"K"_s, QString::number(++numer)}, {u"C"_s, kod}});
        EXPECT_EQ(T().ZnajdzWolnyKodCKU(), p.wynik);
    }
}

TEST_P(TowarUslugiTest, WartosciParametrowWPamieciIZapisie)
{
    // The save keeps only the values of the category's parameters: 5 and 8 here.
    Baza().ExecSQL(u"insert into Kategoria (Nazwa) values ('Napoje')"_s);
    const int katId = Baza().PobierzAutoId();
    Baza().ExecSQL(u"insert into KatParam (KatId, ParId) values (:K, 5), (:K, 8)"_s, {{u"K"_s, katId}});
    const int id = Zapisany(u"801"_s, [katId](TDmQORTowar& t) { t.UstawKatId(katId); });
    for (int parId : {3, 5, 7})
        Baza().ExecSQL(u"insert into TowWartosc (TowId, ParId, Wartosc) values (:T, :P, :W)"_s,
                       {{u"T"_s, id}, {u"P"_s, parId}, {u"W"_s, parId * 10}});
    T().Wczytaj(id);
    int wartosc = -1;
    EXPECT_TRUE(T().ZnajdzWartoscParametru(5, wartosc));
    EXPECT_EQ(wartosc, 50);
    EXPECT_FALSE(T().ZnajdzWartoscParametru(4, wartosc));
    EXPECT_EQ(wartosc, 0);
    T().UstawWartoscParametru(5, 9);
    T().UstawWartoscParametru(8, 0);
    TMacSetOfIntegers zWartoscia;
    T().PodajParametryZWartoscia(zWartoscia);
    EXPECT_EQ(zWartoscia.GetCount(), 4);
    EXPECT_EQ(T().PodajWartoscParametru(5), 9);

    T().Zapisz();
    EXPECT_EQ(Tekst(u"select cast(ParId as varchar(5)) || '=' || cast(Wartosc as varchar(5)) from TowWartosc "
                    "where TowId = :T order by ParId"_s,
                    {{u"T"_s, id}}),
              u"5=9"_s);
    EXPECT_EQ(Liczba(u"select count(*) from TowWartosc where TowId = :T"_s, {{u"T"_s, id}}), 2);

    TMacSetOfIntegers zbior;
    zbior.Add(8);
    T().UsunWartosciSpozaZbioru(zbior);
    T().PodajParametryZWartoscia(zWartoscia);
    EXPECT_EQ(zWartoscia.GetCount(), 1);
    zbior.Clear();
    zbior.Add(4);
    T().UsunWartosciSpozaZbioru(zbior);
    T().PodajParametryZWartoscia(zWartoscia);
    EXPECT_EQ(zWartoscia.GetCount(), 0);
}

TEST_P(TowarUslugiTest, ParametryIntegracji)
{
    const int id = Zapisany(u"802"_s);
    Baza().ExecSQL(u"insert into TowIntParam (TowId, Znaczenie, Param) values (:T, 1, 33000), (:T, 10, 7)"_s,
                   {{u"T"_s, id}});
    T().Wczytaj(id);
    EXPECT_EQ(PodajParamIntegracji(T(), 10), 0);
    EXPECT_EQ(PodajParamIntegracji(T(), 1), 33000);
    UstawParamIntegracji(T(), 2, 0);
    EXPECT_EQ(T().QIntParam->GetCount(), 1);
    UstawParamIntegracji(T(), 1, 0);
    UstawParamIntegracji(T(), 3, 1);
    UstawParamIntegracji(T(), 3, 1);
    UstawParamIntegracji(T(), 12, 5);
    EXPECT_EQ(T().QIntParam->GetCount(), 1);
    T().Zapisz();
    // A row under a code the record never reads survives the save.
    EXPECT_EQ(Liczba(u"select count(*) from TowIntParam where TowId = :T and Znaczenie = 10"_s, {{u"T"_s, id}}), 1);
    EXPECT_EQ(Liczba(u"select Param from TowIntParam where TowId = :T and Znaczenie = 3"_s, {{u"T"_s, id}}), 1);
    EXPECT_EQ(Liczba(u"select count(*) from TowIntParam where TowId = :T"_s, {{u"T"_s, id}}), 2);
}

TEST_P(TowarUslugiTest, DostawcyIOdbiorcyTowaru)
{
    const int nieczynny = Kontrahent("Nieczynny", 0), staly = Kontrahent("Staly");
    const int zCena = Kontrahent("ZCena"), zwykly = Kontrahent("Zwykly");
    T().Nowy();
    EXPECT_EQ(T().PodajListeDostawcow()->Query->GetCount(), 0);
    const int id = Zapisany(u"803"_s, [&](TDmQORTowar& t) {
        TKMQuery& dostawcy = *t.PodajListeDostawcow()->Query;
        for (int k : {nieczynny, staly}) {
            dostawcy.Append();
            dostawcy.FieldByName(u"KontrId"_s).SetAsInteger(k);
        }
        dostawcy.Append();
        TKMQuery& odbiorcy = *t.PodajListeOdbiorcow()->Query;
        for (int k : {zCena, zwykly}) {
            odbiorcy.Append();
            odbiorcy.FieldByName(u"KontrId"_s).SetAsInteger(k);
        }
    });
    EXPECT_EQ(Liczba(u"select count(*) from Dostawca where TowId = :T"_s, {{u"T"_s, id}}), 2);
    EXPECT_EQ(Liczba(u"select Aktywny from Kontrahent where KontrId = :K"_s, {{u"K"_s, nieczynny}}), 1);
    EXPECT_EQ(Liczba(u"select count(*) from Odbiorca where TowId = :T"_s, {{u"T"_s, id}}), 2);

    Parametr(u"SprzedazStalaCena"_s, u"1"_s, u"Sprzedaz"_s);
    Baza().ExecSQL(u"update Odbiorca set StalaCena = 5 where KontrId = :K"_s, {{u"K"_s, zCena}});
    T().Wczytaj(id);
    EXPECT_EQ(T().PodajListeDostawcow()->Query->GetCount(), 2);
    TKMQuery& dostawcy = *T().PodajListeDostawcow()->Query;
    for (dostawcy.First(); !dostawcy.GetEof();)
        if (dostawcy.FieldByName(u"KontrId"_s).GetAsInteger() == staly)
            dostawcy.Delete();
        else
            dostawcy.Next();
    TKMQuery& odbiorcy = *T().PodajListeOdbiorcow()->Query;
    EXPECT_EQ(odbiorcy.GetCount(), 2);
    while (odbiorcy.GetCount() > 0) {
        odbiorcy.First();
        odbiorcy.Delete();
    }
    EXPECT_TRUE(T().CzySaZmiany());
    T().Zapisz();
    EXPECT_EQ(Liczba(u"select KontrId from Dostawca where TowId = :T"_s, {{u"T"_s, id}}), nieczynny);
    EXPECT_EQ(Liczba(u"select count(*) from Dostawca where TowId = :T"_s, {{u"T"_s, id}}), 1);
    // The recipient with a fixed price keeps its link.
    EXPECT_EQ(Liczba(u"select KontrId from Odbiorca where TowId = :T"_s, {{u"T"_s, id}}), zCena);
    EXPECT_EQ(Liczba(u"select count(*) from Odbiorca where TowId = :T"_s, {{u"T"_s, id}}), 1);
}

// A save that links and unlinks suppliers, alone and in a transaction of a caller's (an import's batch), leaves
// the goods row and every supplier whose link changed stamped, and each link stored once.
TEST_P(TowarUslugiTest, ASaveChangingSupplierLinksStampsTheGoodsAndTheSuppliers)
{
    const int alfa = Kontrahent("Alfa"), beta = Kontrahent("Beta"), gamma = Kontrahent("Gamma");
    const int id = Zapisany(u"807"_s, [&](TDmQORTowar& t) { t.PodajListeDostawcow()->DodajWierszElementu(alfa); });
    const auto ostemplowane = [&] {
        return Liczba(u"select count(*) from Towar where TowId = :T and Zmiana is not null and ZmianaIstotna is not null"_s,
                      {{u"T"_s, id}}) +
               Liczba(u"select count(*) from Kontrahent where Zmiana is not null"_s);
    };
    for (const bool wTransakcji : {false, true}) {
        SCOPED_TRACE(wTransakcji ? "in a transaction" : "alone");
        Baza().ExecSQL(u"update Towar set Zmiana = null, ZmianaIstotna = null"_s);
        Baza().ExecSQL(u"update Kontrahent set Zmiana = null"_s);
        if (wTransakcji)
            Baza().StartTransakcji();
        T().Wczytaj(id);
        TDmQORListaKontrahentow& lista = *T().PodajListeDostawcow();
        // Alfa goes; beta comes, and gamma the second time round, beta then staying as he is.
        TKMQuery& q = *lista.Query;
        for (q.First(); !q.GetEof();)
            if (q.FieldByName(u"KontrId"_s).GetAsInteger() == alfa)
                q.Delete();
            else
                q.Next();
        lista.DodajWierszElementu(wTransakcji ? gamma : beta);
        T().Zapisz();
        if (wTransakcji)
            Baza().KoniecTransakcji();
        // The goods row, alfa who lost his link and the one who gained his.
        EXPECT_EQ(ostemplowane(), 3);
        Baza().ExecSQL(u"insert into Dostawca (KontrId, TowId) values (:K, :T)"_s, {{u"K"_s, alfa}, {u"T"_s, id}});
    }
    EXPECT_EQ(Liczba(u"select count(*) from Dostawca where TowId = :T"_s, {{u"T"_s, id}}), 3);
    EXPECT_EQ(Liczba(u"select count(distinct KontrId) from Dostawca where TowId = :T"_s, {{u"T"_s, id}}), 3);
}

// The record moving from goods item to goods item (a card's next item, an import's next record) shows each
// one's suppliers and recipients as stored when it is read: nothing of the rows the item before left in its
// lists unsaved, and a link written by another route between two reads of an item.
TEST_P(TowarUslugiTest, EachGoodsItemsSupplierAndRecipientListsShowItsStoredLinks)
{
    const int alfa = Kontrahent("Alfa"), beta = Kontrahent("Beta"), gamma = Kontrahent("Gamma");
    const int delta = Kontrahent("Delta");
    const auto dopisz = [](TDmQORListaKontrahentow* lista, std::initializer_list<int> idy) {
        for (const int k : idy)
            lista->DodajWierszElementu(k);
    };
    const int pierwszy = Zapisany(u"805"_s, [&](TDmQORTowar& t) {
        dopisz(t.PodajListeDostawcow(), {alfa, beta});
        dopisz(t.PodajListeOdbiorcow(), {gamma});
    });
    const int drugi = Zapisany(u"806"_s, [&](TDmQORTowar& t) { dopisz(t.PodajListeDostawcow(), {gamma}); });
    const auto idy = [](TDmQORListaKontrahentow* lista) {
        QList<int> wynik;
        for (int i = 0; i < lista->PodajIlosc(); ++i) {
            lista->UstawPozycje(i);
            wynik << lista->PodajId();
        }
        std::sort(wynik.begin(), wynik.end());
        return wynik;
    };

    T().Wczytaj(pierwszy);
    EXPECT_EQ(idy(T().PodajListeDostawcow()), (QList<int>{alfa, beta}));
    EXPECT_EQ(idy(T().PodajListeOdbiorcow()), QList<int>{gamma});
    dopisz(T().PodajListeDostawcow(), {delta});
    dopisz(T().PodajListeOdbiorcow(), {delta});
    T().Wczytaj(drugi);
    EXPECT_EQ(idy(T().PodajListeDostawcow()), QList<int>{gamma});
    EXPECT_EQ(idy(T().PodajListeOdbiorcow()), QList<int>{});
    EXPECT_FALSE(T().CzySaZmiany());

    dopisz(T().PodajListeDostawcow(), {alfa});
    T().Nowy();
    EXPECT_EQ(idy(T().PodajListeDostawcow()), QList<int>{});
    EXPECT_EQ(idy(T().PodajListeOdbiorcow()), QList<int>{});
    dopisz(T().PodajListeDostawcow(), {delta});

    // The lists show contractors of their role only: the other route marks them as linking does.
    Baza().ExecSQL(u"insert into Dostawca (KontrId, TowId, CenaZak, RabatOdWart) values (:K, :T, 0, 0)"_s,
                   {{u"K"_s, delta}, {u"T"_s, drugi}});
    Baza().ExecSQL(u"update Kontrahent set Dostawca = 1 where KontrId = :K"_s, {{u"K"_s, delta}});
    Baza().ExecSQL(u"insert into Odbiorca (KontrId, TowId, Zamowil) values (:K, :T, 0)"_s,
                   {{u"K"_s, beta}, {u"T"_s, drugi}});
    Baza().ExecSQL(u"update Kontrahent set Odbiorca = 1 where KontrId = :K"_s, {{u"K"_s, beta}});
    T().Wczytaj(drugi);
    EXPECT_EQ(idy(T().PodajListeDostawcow()), (QList<int>{gamma, delta}));
    EXPECT_EQ(idy(T().PodajListeOdbiorcow()), QList<int>{beta});
    // Saved, the item keeps exactly the links its list shows.
    T().Zapisz();
    EXPECT_EQ(Liczba(u"select count(*) from Dostawca where TowId = :T"_s, {{u"T"_s, drugi}}), 2);
    EXPECT_EQ(Liczba(u"select count(*) from Dostawca where TowId = :T"_s, {{u"T"_s, pierwszy}}), 2);
    EXPECT_EQ(Liczba(u"select count(*) from Odbiorca where TowId = :T"_s, {{u"T"_s, pierwszy}}), 1);
}

// Inside a batch's transaction with the read buffer on, as an import saves a new goods item more than once:
// the supplier links a save wrote for an item of this transaction are what the next save reads, from memory
// on a server, and exactly what the engine gives, as links are added, kept and removed.
TEST_P(TowarUslugiTest, TheSuppliersASaveWroteForANewItemAreReadAsTheEngineGivesThem)
{
    const int alfa = Kontrahent("Alfa"), beta = Kontrahent("Beta"), gamma = Kontrahent("Gamma");
    const bool serwer = GetParam() != TSilnikBazy::SQLite;
    TMSqlPolaczenie& polaczenie = Baza().GetPolaczenie();
    polaczenie.WlaczBuforOdczytow();
    Baza().StartTransakcji();
    polaczenie.WlaczZapisyPartii();
    // As a record of the batch: its writes wait in the queue, its insert takes the id from the sequence ahead.
    Baza().ExecSQL(u"savepoint Rekord"_s);
    const int id = Zapisany(u"804"_s);
    const QString zapisani = u"select KontrId from Dostawca where TowId = :TowId"_s;
    const QVariantMap parametry{{u"TowId"_s, qlonglong(id)}};
    const struct {
        const char* Opis;
        QList<int> Dostawcy;
    } przypadki[] = {
        {"two links added", {alfa, beta}},
        {"saved again, the links already there", {alfa, beta}},
        {"one link removed, another added", {beta, gamma}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Opis);
        TKMQuery& lista = *T().PodajListeDostawcow()->Query;
        while (lista.GetCount() > 0) {
            lista.First();
            lista.Delete();
        }
        for (const int k : p.Dostawcy) {
            lista.Append();
            lista.FieldByName(u"KontrId"_s).SetAsInteger(k);
        }
        T().Zapisz();
        const auto [wiersze, zPamieci] = OdpowiedzOdczytu(polaczenie, zapisani, parametry);
        if (serwer) {
            EXPECT_TRUE(zPamieci);
        }
        EXPECT_EQ(wiersze, OdpowiedzSilnika(polaczenie, zapisani, parametry));
        EXPECT_EQ(wiersze.size(), p.Dostawcy.size() + 1);
    }
    Baza().ExecSQL(u"release savepoint Rekord"_s);
    polaczenie.WylaczZapisyPartii();
    Baza().WycofTransakcji();
    polaczenie.WylaczBuforOdczytow();
}

// The links a save of a new goods item wrote are known to its next save in the same transaction until a link is
// written by any route: a link added by another route in between is found, and goes as the list does not name
// it; one written by neither stays as the save left it.
TEST_P(TowarUslugiTest, TheLinksASaveWroteAreLetGoOnceALinkIsWrittenByAnotherRoute)
{
    const int alfa = Kontrahent("Alfa"), beta = Kontrahent("Beta"), gamma = Kontrahent("Gamma");
    const auto linki = [&](int id) {
        QList<int> wynik;
        auto q = Otworz(u"select KontrId from Dostawca where TowId = :T order by KontrId"_s, {{u"T"_s, id}});
        for (q->First(); !q->GetEof(); q->Next())
            wynik << q->FieldByName(u"KontrId"_s).GetAsInteger();
        return wynik;
    };
    for (const bool innaDroga : {false, true}) {
        SCOPED_TRACE(innaDroga ? "a link written by another route" : "nothing written since");
        Baza().StartTransakcji();
        const int id = Zapisany(innaDroga ? u"811"_s : u"810"_s,
                                [&](TDmQORTowar& t) { t.PodajListeDostawcow()->DodajWierszElementu(alfa); });
        if (innaDroga)
            Baza().ExecSQL(u"insert into Dostawca (KontrId, TowId) values (:K, :T)"_s, {{u"K"_s, beta}, {u"T"_s, id}});
        T().PodajListeDostawcow()->DodajWierszElementu(gamma);
        T().Zapisz();
        Baza().KoniecTransakcji();
        EXPECT_EQ(linki(id), (QList<int>{alfa, gamma}));
    }
}

// The supplier links saved right after the goods item's save in the same transaction (an import's record)
// leave the rows a whole save leaves, its stamps aside: with nothing written since, when the links' save
// leaves out the goods row's statement, and with the goods row written by another route in between, which
// neither save writes back: neither changed that column.
TEST_P(TowarUslugiTest, SupplierLinksSavedAfterTheSaveLeaveTheRowsAWholeSaveLeaves)
{
    const int alfa = Kontrahent("Alfa", 0), beta = Kontrahent("Beta");
    TMSqlPolaczenie& polaczenie = Baza().GetPolaczenie();
    int numer = 900;
    // The goods row, its links, the suppliers' flags and the change rows of the save; and the statements the
    // links' save sent.
    const auto zapis = [&](bool calosc, bool wierszInnaDroga) {
        Baza().ExecSQL(u"update Kontrahent set Aktywny = 0, Dostawca = 0 where KontrId = :K"_s, {{u"K"_s, alfa}});
        Baza().ExecSQL(u"update Kontrahent set Dostawca = 0 where KontrId = :K"_s, {{u"K"_s, beta}});
        const int odZmiany = Liczba(u"select coalesce(max(ZmId), 0) from Zmiana"_s);
        Baza().StartTransakcji();
        const QString kod = QString::number(++numer);
        const int id = Zapisany(kod, [](TDmQORTowar& t) { t.UstawIndeks1(u"A1"_s); });
        if (wierszInnaDroga)
            Baza().ExecSQL(u"update Towar set Indeks1 = 'B2' where TowId = :T"_s, {{u"T"_s, id}});
        TDmQORListaKontrahentow& lista = *T().PodajListeDostawcow();
        lista.DodajWierszElementu(alfa);
        lista.DodajWierszElementu(beta);
        const qint64 przed = polaczenie.GetLicznikiSilnika().Polecenia;
        EXPECT_EQ(calosc ? T().Zapisz() : T().ZapiszPowiazaniaDostawcow(), id);
        const qint64 polecenia = polaczenie.GetLicznikiSilnika().Polecenia - przed;
        Baza().KoniecTransakcji();
        QStringList wiersze{Tekst(u"select Indeks1 from Towar where TowId = :T"_s, {{u"T"_s, id}})};
        for (const int k : {alfa, beta})
            wiersze << QString::number(Liczba(u"select count(*) from Dostawca where TowId = :T and KontrId = :K"_s,
                                              {{u"T"_s, id}, {u"K"_s, k}})) +
                           Tekst(u"select Aktywny || '/' || Dostawca from Kontrahent where KontrId = :K"_s,
                                 {{u"K"_s, k}});
        auto q = Otworz(u"select Akcja, Tabela, TabId, Tekst from Zmiana where ZmId > :Od order by ZmId"_s,
                        {{u"Od"_s, odZmiany}});
        for (q->First(); !q->GetEof(); q->Next()) {
            const QString tabela = q->FieldByName(u"Tabela"_s).GetAsString();
            const QString tabId = q->FieldByName(u"TabId"_s).GetAsString();
            // The goods item's own id and code, which each round's item has its own of.
            wiersze << q->FieldByName(u"Akcja"_s).GetAsString() + u' ' + tabela + u' ' +
                           (tabela == u"9"_s && tabId == QString::number(id) ? u"T"_s : tabId) + u' ' +
                           q->FieldByName(u"Tekst"_s).GetAsString().replace(kod, u"K"_s);
        }
        return std::pair{wiersze, polecenia};
    };
    // The watches the links' save asks for begin with its first.
    zapis(false, false);
    for (const bool innaDroga : {false, true}) {
        SCOPED_TRACE(innaDroga ? "the goods row written by another route" : "nothing written since");
        const auto [calosc, polecenCalosci] = zapis(true, innaDroga);
        const auto [powiazania, polecenPowiazan] = zapis(false, innaDroga);
        EXPECT_EQ(powiazania, calosc);
        EXPECT_EQ(calosc.value(0), innaDroga ? u"B2"_s : u"A1"_s);
        if (innaDroga)
            EXPECT_EQ(polecenPowiazan, polecenCalosci);
        else
            EXPECT_LT(polecenPowiazan, polecenCalosci);
    }
}

namespace
{

// The user of an edit window: OK saves the record, Cancel leaves it.
class OknoUzytkownika : public TOknoEdycjiElementu
{
public:
    OknoUzytkownika(TDmQORElement& element, bool ok) : Element(element), Ok(ok) {}
    void UstawBezZapisu(bool) override {}
    void WczytajUstawienia() override {}
    void ZapiszUstawienia() override {}
    void DostosujWszystkieKontrolki() override {}
    bool CzyMoznaEdytowac() override { return true; }
    int ShowModal() override
    {
        if (!Ok)
            return 2;
        Element.Zapisz();
        return 1;
    }

private:
    TDmQORElement& Element;
    bool Ok;
};

template <class T> struct OknoTestowe {
    explicit OknoTestowe(bool& ok)
    {
        TDmQORElement::ZarejestrujFormularz<T>(
            [&ok](TDmQORElement& e) { return std::make_unique<OknoUzytkownika>(e, ok); });
    }
    ~OknoTestowe() { TDmQORElement::ZarejestrujFormularz<T>({}); }
};

} // namespace

TEST_P(TowarUslugiTest, NowaJednostkaIKategoriaZOknaTowaru)
{
    bool ok = false;
    OknoTestowe<TDmQORJednostka> oknoJednostki(ok);
    OknoTestowe<TDmQORKategoria> oknoKategorii(ok);
    QStringList zdarzenia;
    T().PrzedNowaJednostka = [&](TDmQORTowar&, TDmQORJednostka& j) {
        j.UstawNazwe(u"kg"_s);
        zdarzenia << u"przed"_s;
    };
    T().PoNowejJednostce = [&](TDmQORTowar&, TDmQORJednostka&) { zdarzenia << u"po"_s; };
    EXPECT_FALSE(T().DodajNowaJednostke());
    EXPECT_EQ(T().PodajJMId(), JMId);
    ok = true;
    EXPECT_TRUE(T().DodajNowaJednostke());
    EXPECT_EQ(T().PodajNazweJednostki(), u"kg"_s);
    EXPECT_EQ(zdarzenia, (QStringList{u"przed"_s, u"przed"_s, u"po"_s}));

    Parametr(u"PrzydzialKategoriiDoAsortymentow"_s, u"1"_s);
    int numer = 0;
    T().PrzedNowaKategoria = [&numer](TDmQORTowar&, TDmQORKategoria& k) { k.UstawNazwe(u"Soki %1"_s.arg(++numer)); };
    EXPECT_TRUE(T().DodajNowaKategorie(false));
    EXPECT_EQ(T().PodajKatId(), -1);
    EXPECT_TRUE(T().DodajNowaKategorie(true));
    const int katId = T().PodajKatId();
    EXPECT_EQ(Tekst(u"select Nazwa from Kategoria where KatId = :K"_s, {{u"K"_s, katId}}), u"Soki 2"_s);
    // The assortment now lists the new category among those it allows.
    auto asortyment = TDmQORWDBase::Utworz<TDmQORAsortyment>(nullptr, &Wykazy());
    asortyment->Wczytaj(AsId);
    EXPECT_TRUE(asortyment->PodajPrzydzialKategorii()->CzyDozwolona(katId));
}

// The goods list starts a new goods item without the default assortment when the setting says not to suggest it.
TEST_P(TowarUslugiTest, PodpowiedzAsortymentuNowegoTowaru)
{
    T().Nowy();
    const int domyslny = T().PodajAsId();
    ASSERT_GE(domyslny, 0);
    T().ZastosujPodpowiedzAsortymentu();
    EXPECT_EQ(T().PodajAsId(), domyslny);
    Parametr(u"NowyTowarPodpowiadacDomAsort"_s, u"0"_s);
    T().Nowy();
    T().ZastosujPodpowiedzAsortymentu();
    EXPECT_EQ(T().PodajAsId(), -1);
}

TEST_P(TowarUslugiTest, UnikalnoscParametrowWArtykule)
{
    Baza().ExecSQL(u"insert into Kategoria (Nazwa) values ('Buty')"_s);
    const int katId = Baza().PobierzAutoId();
    for (int parId : {1, 2})
        Baza().ExecSQL(u"insert into KatParam (KatId, ParId) values (:K, :P)"_s, {{u"K"_s, katId}, {u"P"_s, parId}});
    Baza().ExecSQL(u"insert into Artykul (ArtId, ArtNazwa, GlownyTowId) values (7, 'But', NULL)"_s);
    const auto wTymArtykule = [&](const QString& kod, int p1, int p2) {
        const int id = Zapisany(kod, [&](TDmQORTowar& t) { t.UstawKatId(katId); });
        Baza().ExecSQL(u"update Towar set ArtId = 7 where TowId = :T"_s, {{u"T"_s, id}});
        for (const auto& [parId, wartosc] : {std::pair{1, p1}, std::pair{2, p2}})
            Baza().ExecSQL(u"insert into TowWartosc (TowId, ParId, Wartosc) values (:T, :P, :W)"_s,
                           {{u"T"_s, id}, {u"P"_s, parId}, {u"W"_s, wartosc}});
        return id;
    };
    const int glowny = wTymArtykule(u"300"_s, 9, 9);
    Baza().ExecSQL(u"update Artykul set GlownyTowId = :T where ArtId = 7"_s, {{u"T"_s, glowny}});
    wTymArtykule(u"301"_s, 5, 7);
    const int drugi = wTymArtykule(u"302"_s, 5, 8);

    bool unikalne = false;
    T().Nowy();
    T().UstawArtId(7);
    EXPECT_EQ(T().SprawdzUnikalnoscParametrow(unikalne), 0);
    EXPECT_TRUE(unikalne);
    Parametr(u"Artykuly"_s, u"1"_s);
    T().Nowy();
    T().UstawArtId(7);
    T().UstawWartoscParametru(1, 5);
    T().UstawWartoscParametru(2, 8);
    EXPECT_EQ(T().SprawdzUnikalnoscParametrow(unikalne), 2871);
    EXPECT_FALSE(unikalne);
    T().UstawWartoscParametru(1, 6);
    EXPECT_EQ(T().SprawdzUnikalnoscParametrow(unikalne), 0);
    EXPECT_TRUE(unikalne);
    // The main goods of the article is never compared; the goods itself is left out by its id.
    T().UstawWartoscParametru(1, 9);
    T().UstawWartoscParametru(2, 9);
    EXPECT_EQ(T().SprawdzUnikalnoscParametrow(unikalne), 0);
    T().Wczytaj(drugi);
    EXPECT_EQ(T().SprawdzUnikalnoscParametrow(unikalne), 0);

    EXPECT_EQ(NazwaStatusuZam(0, false), u"nie ustawiono"_s);
    EXPECT_EQ(NazwaStatusuZam(0, true), u"-"_s);
    EXPECT_EQ(NazwaStatusuZam(4, false), QString());
    bool produkt = false, stalaCena = true;
    EXPECT_EQ(FormatujStalaCeneZestawu(true, false), u"1;0"_s);
    EXPECT_EQ(FormatujStalaCeneZestawu(false, false), QString());
    RozbierzStalaCeneZestawu(u"0;1"_s, produkt, stalaCena);
    EXPECT_FALSE(produkt);
    EXPECT_TRUE(stalaCena);
}
