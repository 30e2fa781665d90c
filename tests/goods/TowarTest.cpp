#include "tests/goods/TowarTest.h"

#include "framework/StawkaVat.h"
#include "goods/DmQORListaTowarow.h"
#include "goods/QORTowStareCeny.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MSqlKursor.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/korvel/dtTools.h"
#include "platform/qordb/QORBuforTowarow.h"

#include <QFile>
#include <QTemporaryDir>

#include <optional>
#include <tuple>

TRELVO_NA_OBU_SILNIKACH(TowarTest);

TEST_P(TowarTest, NowyTowarMaDomyslneZKonfiguracji)
{
    EXPECT_EQ(T().PodajId(), -1);
    EXPECT_TRUE(T().CzyNowy());
    EXPECT_EQ(T().PodajNazwePolaId(), u"TowId"_s);
    EXPECT_EQ(T().PodajAsId(), AsId);
    EXPECT_EQ(T().PodajJMId(), JMId);
    EXPECT_TRUE(T().PodajAktywny());
    EXPECT_EQ(T().PodajIleNaPalecie(), Currency::FromInt(1));
    EXPECT_TRUE(T().CzyPrzeznaczenieUE());
    EXPECT_TRUE(T().CzyPrzeznaczeniePozaUE());
    EXPECT_EQ(T().PodajStawke(), 2300);
    EXPECT_TRUE(T().CzyWysylacNaUrzadzenia());
    EXPECT_EQ(T().PodajJakieZmianyCen(), 0);
    EXPECT_EQ(T().PodajKatId(), -1);

    // The next new item of the same record starts as the first did, whatever became of the first.
    const QVariantList pierwszy = T().Query->GetWartosciWiersza();
    T().UstawNazwe(u"Inny"_s);
    T().UstawStawke(800);
    T().UstawAktywny(false);
    T().UstawRabatNaKasach(Currency::FromInt(5));
    T().UstawKod(u"5900000000001"_s);
    T().UstawSkrot(u"INNY"_s);
    ASSERT_GT(T().Zapisz(), 0);
    T().Nowy();
    EXPECT_EQ(T().Query->GetWartosciWiersza(), pierwszy);
    EXPECT_TRUE(T().Query->GetIsRecordInserted());

    Parametr(u"DomyslnieCenaOtwarta"_s, u"2"_s);
    EXPECT_EQ(T().PodajJakieZmianyCen(), 2);
    Parametr(u"DomyslnieCenaOtwarta"_s, u"7"_s);
    EXPECT_EQ(T().PodajJakieZmianyCen(), 0);
    Parametr(u"DomyslnaStawka"_s, u"abc"_s);
    EXPECT_FALSE(T().CzyUstawionaStawka());
}

TEST_P(TowarTest, NowyTowarWBuforzeTakJakZapisany)
{
    Wykazy().WczytajBuforTowarow(false, TQORBuforTowarow::ssId);
    TQORBuforTowarow& bufor = *Wykazy().PodajBuforTowarow();
    // The buffer holds a saved goods item as a load from the database gives it, without having read it.
    const auto jakWBazie = [&](int id) {
        TQORBuforTowarow wczytany(nullptr, &Baza());
        wczytany.WczytajWszystko(TQORBuforTowarow::ssId);
        ASSERT_TRUE(wczytany.ZablokujNaTowarze(id));
        const TQORBuforTowarow::TTowar oczekiwany = wczytany.PodajTowar();
        wczytany.Odblokuj();
        ASSERT_TRUE(bufor.ZablokujNaTowarze(id));
        const TQORBuforTowarow::TTowar t = bufor.PodajTowar();
        bufor.Odblokuj();
        EXPECT_EQ(std::tie(t.TowId, t.Kod, t.Nazwa, t.CKU, t.KatId, t.Producent, t.Ceny),
                  std::tie(oczekiwany.TowId, oczekiwany.Kod, oczekiwany.Nazwa, oczekiwany.CKU,
                           oczekiwany.KatId, oczekiwany.Producent, oczekiwany.Ceny));
    };
    const int id = Zapisany(u"5901234123457"_s, [](TDmQORTowar& t) {
        t.UstawCeneEw(*Currency::FromString(u"8.1301"_s));
        t.UstawCeneDet(*Currency::FromString(u"12.5"_s));
    });
    const int usuniety = Zapisany(u"222"_s, [](TDmQORTowar& t) { t.UstawAktywny(false); });
    jakWBazie(id);
    EXPECT_FALSE(bufor.ZablokujNaTowarze(usuniety));
    bufor.Odblokuj();
    EXPECT_EQ(bufor.IleJestTowarow(), 1);

    // An update: changed and unchanged columns alike; a goods item deactivated leaves, one restored comes in.
    T().Wczytaj(id);
    T().UstawNazwe(u"Zmieniona"_s);
    T().UstawCeneDet(*Currency::FromString(u"13.25"_s));
    T().Zapisz();
    jakWBazie(id);
    T().Wczytaj(usuniety);
    T().UstawAktywny(true);
    T().Zapisz();
    jakWBazie(usuniety);
    T().Wczytaj(id);
    T().UstawAktywny(false);
    T().Zapisz();
    EXPECT_FALSE(bufor.ZablokujNaTowarze(id));
    bufor.Odblokuj();
    EXPECT_EQ(bufor.IleJestTowarow(), 1);

    // A read brings the buffer in step with a row changed behind its back: a new name, then deactivation.
    Baza().ExecSQL(
        u"update Towar set Nazwa = 'Obok', CenaDet = 14, Zmiana = getdate() where TowId = :TowId"_s,
        {{u"TowId"_s, usuniety}});
    T().Wczytaj(usuniety);
    jakWBazie(usuniety);
    Baza().ExecSQL(u"update Towar set Aktywny = 0, Zmiana = getdate() where TowId = :TowId"_s,
                   {{u"TowId"_s, usuniety}});
    T().Wczytaj(usuniety);
    EXPECT_FALSE(bufor.ZablokujNaTowarze(usuniety));
    bufor.Odblokuj();
    EXPECT_EQ(bufor.IleJestTowarow(), 0);

    // Restored in turn, the higher id first: the lower one goes before it, and both are still found.
    for (const int towId : {usuniety, id}) {
        T().Wczytaj(towId);
        T().UstawAktywny(true);
        T().Zapisz();
    }
    jakWBazie(id);
    jakWBazie(usuniety);
    EXPECT_EQ(bufor.IleJestTowarow(), 2);
}

TEST_P(TowarTest, WczytanieBrakujacegoDajeBladINowyTowar)
{
    const int id = Zapisany(u"111"_s);
    T().Wczytaj(id);
    EXPECT_FALSE(T().CzyNowy());
    EXPECT_EQ(T().PodajKod(), u"111"_s);
    T().UstawNazwe(u"Zmieniona"_s);
    EXPECT_EQ(KodBledu([&] { T().Wczytaj(id + 100); }), 2001);
    EXPECT_TRUE(T().CzyNowy());
    EXPECT_EQ(T().PodajNazwe(), QString());
    EXPECT_EQ(T().PodajAsId(), AsId);
    EXPECT_EQ(T().PodajStawke(), 2300);
}

// A parameter value alone is no pending change of a stored goods item, an extra code is; and a goods item is
// never read as a shop's copy, which leaves a new goods item behind.
TEST_P(TowarTest, ZmianyOczekujaceIKopiaSklepu)
{
    const int id = Zapisany(u"112"_s);
    T().Wczytaj(id);
    EXPECT_FALSE(T().CzySaZmiany());
    T().UstawWartoscParametru(1, 5);
    EXPECT_FALSE(T().CzySaZmiany());
    T().DodajKodDod(u"1120"_s, {});
    EXPECT_TRUE(T().CzySaZmiany());

    for (const auto& [sklep, blad] : {std::pair{-1, 2034}, std::pair{3, 2032}}) {
        T().Wczytaj(id);
        EXPECT_EQ(KodBledu([&, s = sklep] { T().WczytajKopieSklepu(s, id, false); }), blad);
        EXPECT_TRUE(T().CzyNowy());
        EXPECT_EQ(T().PodajKod(), QString());
    }
}

TEST_P(TowarTest, ZapytanieOdczytuWedlugRodzajuSerwera)
{
    const QString ansi = TDmQORTowar::TekstZapytania(u"7"_s, 5, false);
    EXPECT_TRUE(ansi.contains(u"from Towar T left outer join Powiazanie P on (T.TowId = P.TowId)\r\nwhere T.TowId = 7"_s));
    EXPECT_FALSE(ansi.contains(u"KCStatus"_s));
    const QString stara = TDmQORTowar::TekstZapytania(u"7"_s, 4, true);
    EXPECT_TRUE(stara.endsWith(u"where T.TowId *= P.TowId\r\nand   T.TowId = 7"_s));
    EXPECT_TRUE(stara.startsWith(u"select T.*,\r\n (select Tekst from Notatki\r\n  where TowId = 7 and Kolejnosc = 10) "
                                 u"as KCStatus,\r\n (select Tekst from Notatki\r\n  where TowId = 7 and Kolejnosc = 11) "
                                 u"as KCCenySp,\r\n (select top 1 Tekst from Notatki where TowId = 7 and Kolejnosc = 29) "
                                 u"as NrDrukarek,\r\n"_s));
}

TEST_P(TowarTest, AkcesoryTrzymajaRegulyKolumn)
{
    TDmQORTowar& t = T();
    struct TPrzypadek {
        const char* Opis;
        std::function<void()> Ustaw;
        std::function<QString()> Odczyt;
        QString Oczekiwane;
    };
    const QString opis70 = QString(59, u'a') + u' ' + QString(10, u'b');
    TMacSetOfIntegers numery;
    const std::vector<TPrzypadek> przypadki = {
        {"TermWazn 1500", [&] { t.UstawTermWazn(1500); }, [&] { return QString::number(t.PodajTermWazn()); },
         u"999"_s},
        {"TermWazn -3", [&] { t.UstawTermWazn(-3); },
         [&] { return t.Pole(TDmQORTowar::kTermWazn).GetAsString(); }, u"0"_s},
        {"NrDrukarki 12", [&] { t.UstawNrDrukarki(12); },
         [&] { return QString::number(t.PodajNrDrukarki()); }, u"10"_s},
        {"NrDrukarki 0", [&] { t.UstawNrDrukarki(0); },
         [&] { return t.Pole(TDmQORTowar::kNrDrukarki).GetIsNull() ? u"null"_s : u"?"_s; }, u"null"_s},
        {"NrDrukarek 3,x,12,3", [&] { t.Pole(TDmQORTowar::kNrDrukarek).SetAsString(u"3,x,12,3"_s); },
         [&] {
             t.PodajNumeryDrukarek(numery);
             return QString::number(numery.GetCount()) + u":"_s + QString::number(numery.GetValues(0));
         },
         u"1:3"_s},
        {"pusty NrDrukarek z NrDrukarki 4",
         [&] {
             t.Pole(TDmQORTowar::kNrDrukarek).SetAsString(QString());
             t.UstawNrDrukarki(4);
         },
         [&] { return t.CzyNrDrukarki(4) ? u"4"_s : u"-"_s; }, u"4"_s},
        {"usuniecie ostatniej drukarki", [&] { t.UsunNrDrukarki(4); },
         [&] {
             return t.Pole(TDmQORTowar::kNrDrukarek).GetAsString() + u"|"_s +
                    (t.Pole(TDmQORTowar::kNrDrukarki).GetIsNull() ? u"null"_s : u"?"_s);
         },
         u"|null"_s},
        {"Opis1 70 znakow", [&] { t.UstawOpis(1, opis70); },
         [&] { return QString::number(t.PodajOpis(1).size()); }, u"59"_s},
        // The blanks before the text take none of the 60 places.
        {"Opis4 po odstepach", [&] { t.UstawOpis(4, u" \t "_s + QString(65, u'a')); },
         [&] { return QString::number(t.PodajOpis(4).size()); }, u"60"_s},
        {"Indeks2", [&] { t.UstawIndeks2(u"12.34,5 "_s); }, [&] { return t.PodajIndeks2(); }, u"12.34.5"_s},
        {"KodCN", [&] { t.UstawKodCN(u" 12 34-5a"_s); }, [&] { return t.PodajKodCN(); }, u"12345"_s},
        {"OpakId 5", [&] { t.UstawOpakId(5); },
         [&] {
             return t.Pole(TDmQORTowar::kTandem).GetAsString() + u"/"_s + t.PodajIleWOpak().ToShortString();
         },
         u"1/1"_s},
        {"IleWOpak tandemu", [&] { t.UstawIleWOpak(Kwota("6")); },
         [&] { return t.PodajIleWOpak().ToShortString(); }, u"1"_s},
        {"OpakId -1", [&] { t.UstawOpakId(-1); },
         [&] {
             return QString::number(t.PodajOpakId()) + u"/"_s + t.Pole(TDmQORTowar::kTandem).GetAsString();
         },
         u"-1/1"_s},
        {"PrefPLU", [&] { t.UstawPrefPLU(1234567); }, [&] { return QString::number(t.PodajPrefPLU()); },
         u"999999"_s},
        {"CenaOtwarta 5", [&] { t.UstawJakieZmianyCen(5); },
         [&] { return t.Pole(TDmQORTowar::kCenaOtwarta).GetAsString(); }, u"0"_s},
        {"Przeznaczenie UE off", [&] { t.UstawPrzeznaczenieUE(false); },
         [&] { return t.Pole(TDmQORTowar::kPrzeznaczenie).GetAsString(); }, u"2"_s},
        {"min rabat ponad max", [&] { t.UstawMinRabatZReki(Kwota("0.3")); },
         [&] {
             return t.PodajMinRabatZReki().ToShortString() + u"/"_s + t.PodajMaxRabatZReki().ToShortString();
         },
         u"0.3/0.3"_s},
        {"max rabat ponizej min", [&] { t.UstawMaxRabatZReki(Kwota("0.1")); },
         [&] {
             return t.PodajMinRabatZReki().ToShortString() + u"/"_s + t.PodajMaxRabatZReki().ToShortString();
         },
         u"0.1/0.1"_s},
        {"ubytki 1.5", [&] { t.Pole(TDmQORTowar::kRezerwa2).SetAsString(u"1.5;0;0;0"_s); },
         [&] { return t.PodajUbytki().ToShortString(); }, u"0.9999"_s},
        {"skladowanie 7", [&] { t.UstawSkladowanie(7); },
         [&] { return QString::number(t.PodajSkladowanie()); }, u"2"_s},
        {"tekst Rezerwa1", [&] { t.UstawIleNaPalecie(Kwota("12.5")); },
         [&] { return t.Pole(TDmQORTowar::kRezerwa1).GetAsString(); }, u"2;12.5;"_s},
        {"kod na zamówieniach ze średnikiem", [&] { t.UstawKodNaZamowieniach(u" A;B "_s); },
         [&] { return t.PodajKodNaZamowieniach() + u"/"_s + t.Pole(TDmQORTowar::kRezerwa1).GetAsString(); },
         u"A/2;12.5;A;B"_s},
        {"ile na palecie ujemne", [&] { t.UstawIleNaPalecie(Kwota("-2")); },
         [&] { return t.PodajIleNaPalecie().ToShortString() + u"/"_s + t.PodajKodNaZamowieniach(); },
         u"0/A"_s},
        {"tekst Rezerwa2", [&] { t.UstawUbytki(Kwota("0.125")); },
         [&] { return t.Pole(TDmQORTowar::kRezerwa2).GetAsString(); }, u"0.125;0.0;0.0;0.0"_s},
        {"Rezerwa1 z bazy", [&] { t.Pole(TDmQORTowar::kRezerwa1).SetAsString(u" 1 ; 2,5 ; KOD ; X "_s); },
         [&] {
             return QString::number(t.PodajSkladowanie()) + u"/"_s + t.PodajIleNaPalecie().ToShortString() +
                    u"/"_s + t.PodajKodNaZamowieniach();
         },
         u"1/2.5/KOD"_s},
        {"Rezerwa1 nieczytelna", [&] { t.Pole(TDmQORTowar::kRezerwa1).SetAsString(u"x;-3"_s); },
         [&] {
             return QString::number(t.PodajSkladowanie()) + u"/"_s + t.PodajIleNaPalecie().ToShortString() +
                    u"/"_s + t.PodajKodNaZamowieniach();
         },
         u"0/0/"_s},
        {"Rezerwa2 z bazy", [&] { t.Pole(TDmQORTowar::kRezerwa2).SetAsString(u" 0,25;;abc;0.2;9"_s); },
         [&] {
             return t.PodajUbytki().ToShortString() + u"/"_s + t.PodajRabatNaKasach().ToShortString() +
                    u"/"_s + t.PodajMinRabatZReki().ToShortString() + u"/"_s +
                    t.PodajMaxRabatZReki().ToShortString();
         },
         u"0.25/0/0/0.2"_s},
        {"cena ujemna", [&] { t.Pole(TDmQORTowar::kCenaDet).SetAsCurrency(Kwota("-3")); },
         [&] { return t.PodajCeneDet().ToShortString(); }, u"0"_s},
        {"MinCenaSp 0", [&] { t.UstawMinCeneSp(Currency()); },
         [&] { return t.CzyUstawionaMinCenaSp() ? u"tak"_s : u"nie"_s; }, u"nie"_s},
        {"NowoscOd z godzina", [&] { t.UstawNowoscOd(TDateTime(45000.75)); },
         [&] { return QString::number(t.PodajNowoscOd().Value()); }, u"45000"_s},
        {"NowoscOd 0.05", [&] { t.UstawNowoscOd(TDateTime(0.05)); },
         [&] { return t.Pole(TDmQORTowar::kNowoscOd).GetIsNull() ? u"null"_s : u"?"_s; }, u"null"_s},
    };
    for (const TPrzypadek& p : przypadki) {
        p.Ustaw();
        EXPECT_EQ(p.Odczyt(), p.Oczekiwane) << p.Opis;
    }
}

TEST_P(TowarTest, MarzaWFormieKonfiguracji)
{
    // Margins are configured in the mark-up form ("od 100"); a stored margin form is converted on reading.
    Parametr(u"RachunekMarzy"_s, u"1"_s);
    T().Pole(TDmQORTowar::kMarza).SetAsCurrency(Kwota("0.2"));
    T().Pole(TDmQORTowar::kOpcjaMarzy).SetAsInteger(0);
    EXPECT_EQ(T().PodajMarze(), Kwota("0.25"));
    // The same value in the configured form writes nothing; another one writes it with its form.
    T().UstawMarze(Kwota("0.25"));
    EXPECT_EQ(T().Pole(TDmQORTowar::kOpcjaMarzy).GetAsInteger(), 0);
    T().UstawMarze(Kwota("0.3"));
    EXPECT_EQ(T().Pole(TDmQORTowar::kOpcjaMarzy).GetAsInteger(), 1);
    EXPECT_EQ(T().Pole(TDmQORTowar::kMarza).GetAsCurrency(), Kwota("0.3"));
}

TEST_P(TowarTest, WartosciZCenWFormachKonfiguracji)
{
    // Margin in the mark-up form, discount and night mark-up in the margin form.
    Parametr(u"RachunekMarzy"_s, u"1"_s);
    Parametr(u"RachunekRabatuHurtowego"_s, u"0"_s);
    Parametr(u"RachunekNarzutuNocnego"_s, u"0"_s);
    TDmQORTowar& t = T();
    t.UstawCeneEw(Kwota("80"));
    t.UstawCeneDet(Kwota("100"));
    t.UstawCeneHurt(Kwota("90"));
    t.UstawCeneNoc(Kwota("125"));
    struct TPrzypadek {
        const char* Opis;
        Currency (TDmQORTowar::*Wylicz)(bool&) const;
        const char* Oczekiwane;
    };
    const TPrzypadek przypadki[] = {
        {"marza det/ew", &TDmQORTowar::WyliczMarzeZCen, "0.25"},
        {"marza hurt/ew", &TDmQORTowar::WyliczMarzeHurtZCen, "0.125"},
        {"marza noc/ew", &TDmQORTowar::WyliczMarzeNocZCen, "0.5625"},
        {"rabat hurtowy det/hurt", &TDmQORTowar::WyliczHurtRabatZCen, "0.1"},
        {"narzut nocny noc/det", &TDmQORTowar::WyliczNocNarzutZCen, "0.2"},
    };
    for (const TPrzypadek& p : przypadki) {
        bool ok = false;
        EXPECT_EQ((t.*p.Wylicz)(ok), Kwota(p.Oczekiwane)) << p.Opis;
        EXPECT_TRUE(ok) << p.Opis;
    }
    // A price below a grosz counts as one and makes the value unusable.
    t.UstawCeneEw(Kwota("0.004"));
    bool ok = true;
    t.WyliczMarzeZCen(ok);
    EXPECT_FALSE(ok);

    Currency cena = Kwota("10");
    EXPECT_FALSE(t.PrzeliczNaKgLubLitr(cena));
    EXPECT_EQ(cena, Kwota("10"));
    t.UstawIleWCalosci(Kwota("0.5"));
    EXPECT_TRUE(t.PrzeliczNaKgLubLitr(cena));
    EXPECT_EQ(cena, Kwota("20"));
}

TEST_P(TowarTest, BlokadyCentraliTylkoWSklepieDlaTowaruZCKU)
{
    T().UstawBlokadeCenSp(true);
    EXPECT_FALSE(T().CzyBlokadaCenSp());
    UstawNumerSklepu(3);
    T().UstawBlokadeCenSp(true);
    EXPECT_FALSE(T().CzyBlokadaCenSp());
    T().UstawCKU(u" C1 "_s);
    EXPECT_TRUE(T().CzyBlokadaCenSp());
    EXPECT_FALSE(T().CzyBlokadaZmian());
}

TEST_P(TowarTest, SprawdzenieDajePierwszyBladWKolejnosci)
{
    const int inny = Zapisany(u"200"_s, [](TDmQORTowar& t) { t.DodajKodDod(u"201"_s, u"D"_s); });
    const int opakowanie = Zapisany(u"300"_s);
    Baza().ExecSQL(u"update Towar set Aktywny = 0 where TowId = :T"_s, {{u"T"_s, opakowanie}});

    struct TPrzypadek {
        const char* Opis;
        std::function<void(TDmQORTowar&)> Ustaw;
        int Kod;
        QString Komunikat;
    };
    const std::vector<TPrzypadek> przypadki = {
        {"ważny", [](TDmQORTowar&) {}, 0, {}},
        {"nazwa z odstępów", [](TDmQORTowar& t) { t.UstawNazwe(u"  "_s); t.Pole(TDmQORTowar::kStawka).SetNull(); t.UstawKod({}); }, 2840, {}},
        {"bez stawki i kodu", [](TDmQORTowar& t) { t.Pole(TDmQORTowar::kStawka).SetNull(); t.UstawKod({}); }, 2815, {}},
        {"bez kodu", [](TDmQORTowar& t) { t.UstawKod(u" "_s); }, 2816, {}},
        {"bez asortymentu", [](TDmQORTowar& t) { t.UstawAsId(-1); }, 2813, {}},
        {"brak jednostki", [](TDmQORTowar& t) { t.UstawJMId(9999); }, 2814, {}},
        {"opakowanie usunięte", [&](TDmQORTowar& t) { t.UstawOpakId(opakowanie); }, 2818, {}},
        {"kod główny innego", [](TDmQORTowar& t) { t.Pole(TDmQORTowar::kKod).SetAsString(u"200"_s); }, 2822,
         u"Kod 200 jest kodem głównym towaru ["_s},
        {"kod dodatkowy jako główny", [](TDmQORTowar& t) { t.UstawKod(u"201"_s); }, 2822,
         u"Kod 201 jest kodem dodatkowym towaru ["_s},
        {"kod dodatkowy = główny", [](TDmQORTowar& t) { t.DodajKodDod(u"100"_s, {}); }, 2828, u"100"_s},
        {"kod dodatkowy innego", [](TDmQORTowar& t) { t.DodajKodDod(u"201"_s, {}); }, 2830,
         u"Kod 201 jest kodem dodatkowym towaru ["_s},
    };
    (void)inny;
    for (const TPrzypadek& p : przypadki) {
        T().Nowy();
        T().UstawNazwe(u"Nowy"_s);
        T().Pole(TDmQORTowar::kKod).SetAsString(u" 100 "_s);
        p.Ustaw(T());
        QString komunikat;
        EXPECT_EQ(T().SprawdzPoprawnosc(komunikat), p.Kod) << p.Opis;
        EXPECT_TRUE(komunikat.startsWith(p.Komunikat)) << p.Opis << " " << komunikat.toStdString();
    }
    // The trimmed main code was written back although an extra-code rule failed afterwards.
    EXPECT_EQ(T().Pole(TDmQORTowar::kKod).GetAsString(), u"100"_s);

    // A stored goods item's main code changed to one of its own extra codes, the extra codes never opened.
    const int zapisany = Zapisany(u"400"_s, [](TDmQORTowar& t) { t.DodajKodDod(u"401"_s, u"E"_s); });
    T().Wczytaj(zapisany);
    T().UstawKod(u"401"_s);
    QString komunikat;
    EXPECT_EQ(T().SprawdzPoprawnosc(komunikat), 2828);
    EXPECT_EQ(komunikat, u"401"_s);
}

// A weighed main code carries the goods number, which the check adds as an extra code while weighed codes
// are numbered; a number that is no valid code, or another goods item's code, stops the save.
TEST_P(TowarTest, KodWazonyDodajeNumerTowaruJakoKodDodatkowy)
{
    Baza().ExecSQL(u"insert into KodWazony (Prefix, Nazwa, CzescStala, WartoscWKodzie, DodKontrola, PrecyzjaWKodzie) "
                   u"values (27, 'Waga', 5, 0, 0, 3)"_s);
    Parametr(u"TworzycWlasneWazone"_s, u"2"_s);
    const int inny = Zapisany(u"555"_s);
    (void)inny;

    struct TPrzypadek {
        const char* Opis;
        QString Kod;
        std::function<void()> Przygotuj;
        std::function<void(TDmQORTowar&)> Ustaw;
        int Wynik;
        QString Komunikat;
        QStringList KodyDod;
    };
    const std::vector<TPrzypadek> przypadki = {
        {"numer dodany", u"2700123012345"_s, {}, {}, 0, {}, {u"123"_s}},
        {"numer już jest kodem dodatkowym", u"2700123012345"_s, {},
         [](TDmQORTowar& t) { t.DodajKodDod(u"123"_s, u"W"_s); }, 0, {}, {u"123"_s}},
        {"wzorzec kodu ważonego", u"2700124??????"_s, {}, {}, 0, {}, {u"124"_s}},
        {"numer kodem innego towaru", u"2700555012345"_s, {}, {}, 2897, u"Kod 555 jest kodem głównym towaru ["_s, {}},
        // The settings below stay for the cases after them.
        {"numer niepoprawnym kodem", u"2700123012345"_s, [&] { Parametr(u"MinKodKreskowy"_s, u"4"_s); }, {}, 2896,
         u"123"_s, {}},
        {"numer poza zakresem", u"2700123012345"_s, [&] { Parametr(u"OstatniKodWazony"_s, u"100"_s); }, {}, 0, {},
         {}},
        {"bez numeracji kodów ważonych", u"2700123012345"_s, [&] { Parametr(u"TworzycWlasneWazone"_s, u"0"_s); },
         {}, 0, {}, {}},
        {"usługa z kodem ważonym", u"2700123012345"_s, {}, [](TDmQORTowar& t) { t.UstawTypTowaru(2); }, 2821, {},
         {}},
    };
    for (const TPrzypadek& p : przypadki) {
        if (p.Przygotuj)
            p.Przygotuj();
        T().Nowy();
        T().UstawNazwe(u"Ważony"_s);
        T().UstawKod(p.Kod);
        if (p.Ustaw)
            p.Ustaw(T());
        QString komunikat;
        EXPECT_EQ(T().SprawdzPoprawnosc(komunikat), p.Wynik) << p.Opis;
        EXPECT_TRUE(komunikat.startsWith(p.Komunikat)) << p.Opis << " " << komunikat.toStdString();
        QStringList kody;
        for (int i = 0; i < T().PodajLiczbeKodowDod(); ++i)
            kody << T().PodajKodDod(i);
        EXPECT_EQ(kody, p.KodyDod) << p.Opis;
    }
}

// Two goods items holding one main code (written past the record): saving either is refused and names the
// other, whichever of the two the engine lists first; once the codes differ each passes.
TEST_P(TowarTest, KodWspolnyZInnymTowaremOdrzucanyDlaObu)
{
    const int a = Zapisany(u"500"_s);
    const int b = Zapisany(u"501"_s);
    Baza().ExecSQL(u"update Towar set Kod = '500' where TowId = :T"_s, {{u"T"_s, b}});
    for (const auto& [id, inny] : {std::pair{a, b}, std::pair{b, a}}) {
        T().Wczytaj(id);
        QString komunikat;
        EXPECT_EQ(T().SprawdzPoprawnosc(komunikat), 2822) << id;
        EXPECT_TRUE(komunikat.contains(u"["_s + QString::number(inny) + u"]"_s)) << komunikat.toStdString();
    }
    Baza().ExecSQL(u"update Towar set Kod = '501' where TowId = :T"_s, {{u"T"_s, b}});
    for (const int id : {a, b}) {
        T().Wczytaj(id);
        QString komunikat;
        EXPECT_EQ(T().SprawdzPoprawnosc(komunikat), 0) << komunikat.toStdString();
    }
}

// The import checks a goods item and then saves it inside its own transaction: the save skips the look-ups
// of a check passed for the same values, and checks again whatever changed since, or a check made outside a
// transaction (another session may have written meanwhile).
TEST_P(TowarTest, ZapisPowtarzaSprawdzenieTylkoPoZmianie)
{
    const int inny = Zapisany(u"200"_s, [](TDmQORTowar& t) { t.DodajKodDod(u"201"_s, u"D"_s); });
    const auto nowy = [&](const QString& kod) {
        T().Nowy();
        T().UstawNazwe(u"Nowy"_s);
        T().UstawKod(kod);
        T().UstawSkrot(u"N"_s + kod);
    };
    const auto sprawdzony = [&](const QString& kod = u"100"_s) {
        nowy(kod);
        QString komunikat;
        EXPECT_EQ(T().SprawdzPoprawnosc(komunikat), 0) << komunikat.toStdString();
    };
    const struct {
        const char* Opis;
        std::function<void(TDmQORTowar&)> Zmien;
        int Kod;
    } przypadki[] = {
        {"nazwa", [](TDmQORTowar& t) { t.UstawNazwe(u" "_s); }, 2840},
        {"kod innego", [](TDmQORTowar& t) { t.UstawKod(u"200"_s); }, 2822},
        {"skrót innego", [](TDmQORTowar& t) { t.UstawSkrot(u"200"_s); }, 2819},
        {"kod dodatkowy innego", [](TDmQORTowar& t) { t.DodajKodDod(u"201"_s, {}); }, 2830},
        {"jednostka", [](TDmQORTowar& t) { t.UstawJMId(9999); }, 2814},
    };
    Baza().StartTransakcji();
    for (const auto& p : przypadki) {
        sprawdzony();
        p.Zmien(T());
        EXPECT_EQ(KodBledu([&] { T().Zapisz(); }), p.Kod) << p.Opis;
    }

    // Unchanged values: the save repeats none of the look-ups.
    TMSqlPolaczenie& polaczenie = Baza().GetPolaczenie();
    nowy(u"101"_s);
    qint64 przed = polaczenie.GetLiczbaPolecen();
    T().Zapisz();
    const qint64 bezSprawdzenia = polaczenie.GetLiczbaPolecen() - przed;
    sprawdzony(u"102"_s);
    przed = polaczenie.GetLiczbaPolecen();
    T().Zapisz();
    EXPECT_LE(polaczenie.GetLiczbaPolecen() - przed, bezSprawdzenia - 3);
    Baza().WycofTransakcji();

    // Outside a transaction another session may take the code between the check and the save.
    sprawdzony();
    Baza().ExecSQL(u"update Towar set Kod = '100' where TowId = :T"_s, {{u"T"_s, inny}});
    EXPECT_EQ(KodBledu([&] { T().Zapisz(); }), 2822);
}

// A goods item saved again in the same transaction (the import's supplier links after its insert) repeats no
// look-up of the checks its last save passed while the connection wrote only that item's own rows. Another
// goods item's row, an assortment, a rollback to a savepoint or a commit make it check again, and a clash
// met then is still refused.
TEST_P(TowarTest, PonownyZapisWTransakcjiNiePowtarzaSprawdzen)
{
    const int inny = Zapisany(u"200"_s, [](TDmQORTowar& t) { t.DodajKodDod(u"201"_s, u"D"_s); });
    TMSqlPolaczenie& polaczenie = Baza().GetPolaczenie();
    // The look-ups of the goods by code (main and extra) a save asks of the engine.
    const auto wyszukiwania = [&](const std::function<void()>& zapis) {
        polaczenie.SetSpisOczekiwan(true);
        zapis();
        const QHash<QString, qint64> spis = polaczenie.GetSpisOczekiwan();
        polaczenie.SetSpisOczekiwan(false);
        qint64 ile = 0;
        for (auto i = spis.cbegin(); i != spis.cend(); ++i)
            if (i.key().contains(u"1 as Rodzaj"_s))
                ile += i.value();
        return ile;
    };
    const QVariantMap zInnym{{u"T"_s, inny}};
    const struct {
        const char* Opis;
        std::function<void(const QString& kod, int id)> Miedzy;
        int Blad;
        bool Ponownie;
    } przypadki[] = {
        {"nic", {}, 0, false},
        {"własne wiersze",
         [&](const QString&, int id) {
             Baza().ExecSQL(u"update Towar set Producent = null, Zmiana = getdate() where TowId = :T"_s,
                            {{u"T"_s, id}});
             Baza().ExecSQL(u"update KodDod set Skrot = Skrot where TowId = :TowId"_s, {{u"TowId"_s, id}});
         },
         0, false},
        {"kod innego towaru",
         [&](const QString& kod, int) {
             Baza().ExecSQL(u"update Towar set Kod = :K where TowId = :T"_s, {{u"K"_s, kod}, {u"T"_s, inny}});
         },
         2822, true},
        {"kod dodatkowy innego towaru",
         [&](const QString& kod, int) {
             Baza().ExecSQL(u"update KodDod set Kod = :K where TowId = :T"_s,
                            {{u"K"_s, kod + u"1"_s}, {u"T"_s, inny}});
         },
         2830, true},
        {"asortyment", [&](const QString&, int) { Baza().ExecSQL(u"insert into Asort (Nazwa) values ('A2')"_s); },
         0, true},
        {"cofnięcie do punktu",
         [&](const QString&, int id) {
             Baza().ExecSQL(u"savepoint Punkt"_s);
             Baza().ExecSQL(u"update Towar set Producent = null where TowId = :T"_s, {{u"T"_s, id}});
             Baza().ExecSQL(u"rollback to savepoint Punkt"_s);
             Baza().ExecSQL(u"release savepoint Punkt"_s);
         },
         0, true},
        {"zatwierdzenie",
         [&](const QString&, int) {
             Baza().KoniecTransakcji();
             Baza().StartTransakcji();
         },
         0, true},
    };
    int numer = 300;
    for (const auto& p : przypadki) {
        const QString kod = QString::number(numer += 10);
        Baza().StartTransakcji();
        T().Nowy();
        T().UstawNazwe(u"Nowy"_s);
        T().UstawKod(kod);
        T().UstawSkrot(u"N"_s + kod);
        T().DodajKodDod(kod + u"1"_s, u"D"_s + kod);
        EXPECT_GT(wyszukiwania([&] { T().Zapisz(); }), 0) << p.Opis;
        if (p.Miedzy)
            p.Miedzy(kod, T().PodajId());
        int blad = 0;
        EXPECT_EQ(wyszukiwania([&] { blad = KodBledu([&] { T().Zapisz(); }); }) > 0, p.Ponownie) << p.Opis;
        EXPECT_EQ(blad, p.Blad) << p.Opis;
        // The save that checked again passes its checks on to the next.
        if (blad == 0) {
            EXPECT_EQ(wyszukiwania([&] { T().Zapisz(); }), 0) << p.Opis;
        }
        Baza().WycofTransakcji();
    }

    // A changed code is checked again, and a code another goods item holds refused.
    Baza().StartTransakcji();
    T().Nowy();
    T().UstawNazwe(u"Nowy"_s);
    T().UstawKod(u"400"_s);
    T().UstawSkrot(u"N400"_s);
    T().Zapisz();
    T().UstawKod(u"200"_s);
    EXPECT_EQ(KodBledu([&] { T().Zapisz(); }), 2822);
    Baza().WycofTransakcji();
}

// The import hands the goods record the goods item it has just found by the code, and whether that item is on
// tills. The record takes these answers only for the same code and item while nothing that could change them
// was written since (for a code's holder: the goods rows and the extra codes), and only inside a transaction.
TEST_P(TowarTest, ZnaneOdpowiedziTylkoDlaNiezmienionychDanych)
{
    const int inny = Zapisany(u"200"_s);
    TMSqlPolaczenie& polaczenie = Baza().GetPolaczenie();
    // `zapis` runs between the answer and the check.
    const auto sprawdz = [&](const QString& kod, std::optional<int> znany, qint64* polecen = nullptr,
                             const std::function<void()>& zapis = {}) {
        T().Nowy();
        T().UstawNazwe(u"Nowy"_s);
        T().UstawKod(kod);
        T().UstawSkrot(u"N"_s + kod);
        if (znany)
            T().ZnanyTowarZKodem(kod, *znany);
        if (zapis)
            zapis();
        const qint64 przed = polaczenie.GetLiczbaPolecen();
        QString komunikat;
        const int wynik = T().SprawdzPoprawnosc(komunikat);
        if (polecen)
            *polecen = polaczenie.GetLiczbaPolecen() - przed;
        return wynik;
    };
    // Outside a transaction another session may have taken the code meanwhile.
    EXPECT_EQ(sprawdz(u"200"_s, -1), 2822);

    Baza().StartTransakcji();
    qint64 zOdpowiedzia = 0, bezOdpowiedzi = 0;
    EXPECT_EQ(sprawdz(u"300"_s, -1, &zOdpowiedzia), 0);
    EXPECT_EQ(sprawdz(u"301"_s, std::nullopt, &bezOdpowiedzi), 0);
    // Only where the connection can tell that nothing was written since (the embedded engine).
    EXPECT_EQ(zOdpowiedzia, bezOdpowiedzi - (polaczenie.PodajWersjeDanych() != 0 ? 1 : 0));
    // An answer for another code is not taken for this one.
    T().ZnanyTowarZKodem(u"999"_s, -1);
    T().UstawKod(u"200"_s);
    QString komunikat;
    EXPECT_EQ(T().SprawdzPoprawnosc(komunikat), 2822);
    // A write that tells nothing of codes (a producer marked between a record's look-ups and its save) leaves
    // the answer standing where it was taken; a rollback to a savepoint after it does not.
    const struct {
        const char* Opis;
        std::function<void()> Zapis;
        bool Stoi;
    } zapisy[] = {
        {"a contractor's write",
         [&] {
             Baza().ExecSQL(u"update Kontrahent set Producent = 1, Zmiana = getdate() where KontrId = -1"_s);
         },
         true},
        {"a rollback to a savepoint",
         [&] {
             Baza().ExecSQL(u"savepoint Proba"_s);
             Baza().ExecSQL(u"update Kontrahent set Zmiana = getdate() where KontrId = -1"_s);
             Baza().ExecSQL(u"rollback to savepoint Proba"_s);
             Baza().ExecSQL(u"release savepoint Proba"_s);
         },
         false},
    };
    int numer = 700;
    for (const auto& z : zapisy) {
        SCOPED_TRACE(z.Opis);
        qint64 znany = 0, nieznany = 0;
        EXPECT_EQ(sprawdz(QString::number(numer++), -1, &znany, z.Zapis), 0);
        EXPECT_EQ(sprawdz(QString::number(numer++), std::nullopt, &nieznany, z.Zapis), 0);
        EXPECT_EQ(znany, nieznany - (z.Stoi && polaczenie.PodajWersjeDanych() != 0 ? 1 : 0));
    }
    // A write after the answer: the code is looked up again.
    T().Nowy();
    T().UstawNazwe(u"Nowy"_s);
    T().UstawKod(u"100"_s);
    T().ZnanyTowarZKodem(u"100"_s, -1);
    Baza().ExecSQL(u"update Towar set Kod = '100' where TowId = :T"_s, {{u"T"_s, inny}});
    EXPECT_EQ(T().SprawdzPoprawnosc(komunikat), 2822);

    // The same holds for the answer whether the goods item is on tills.
    T().Wczytaj(inny);
    T().ZnanyStanKas(inny, false);
    NaKasie(inny, u"200"_s, 0);
    T().UstawTypTowaru(3);
    EXPECT_EQ(KodBledu([&] { T().Zapisz(); }), 2820);

    // The answers for a record's main and extra codes, read one after another, stand together; a write after
    // them, here another goods item taking the extra code, has the check look them up again.
    const auto zKodemDodatkowym = [&](const QString& kod, bool znane, qint64& polecen) {
        T().Nowy();
        T().UstawNazwe(u"Nowy"_s);
        T().UstawKod(kod);
        T().UstawSkrot(u"N"_s + kod);
        if (znane)
            T().ZnanyTowarZKodem(kod, -1);
        T().DodajKodDod(kod + u"1"_s, u"D"_s + kod);
        if (znane)
            T().ZnanyTowarZKodem(kod + u"1"_s, -1);
        const qint64 przed = polaczenie.GetLiczbaPolecen();
        const int wynik = T().SprawdzPoprawnosc(komunikat);
        polecen = polaczenie.GetLiczbaPolecen() - przed;
        return wynik;
    };
    EXPECT_EQ(zKodemDodatkowym(u"600"_s, true, zOdpowiedzia), 0);
    EXPECT_EQ(zKodemDodatkowym(u"610"_s, false, bezOdpowiedzi), 0);
    EXPECT_EQ(zOdpowiedzia, bezOdpowiedzi - (polaczenie.PodajWersjeDanych() != 0 ? 2 : 0));
    T().Nowy();
    T().UstawNazwe(u"Nowy"_s);
    T().UstawKod(u"620"_s);
    T().UstawSkrot(u"N620"_s);
    T().ZnanyTowarZKodem(u"620"_s, -1);
    T().DodajKodDod(u"621"_s, u"D621"_s);
    T().ZnanyTowarZKodem(u"621"_s, -1);
    Baza().ExecSQL(u"insert into KodDod (TowId, Kod) values (:T, '621')"_s, {{u"T"_s, inny}});
    EXPECT_EQ(T().SprawdzPoprawnosc(komunikat), 2830);
    Baza().WycofTransakcji();
}

// With the read buffer on (an import's run), where reads are answered again as they were read, what the
// record was told of a code stands on either engine as long as the buffer's own answers would: until the
// connection writes the goods rows or the extra codes. Once the buffer is off it stands again only where the
// transaction sees no other session's commits.
TEST_P(TowarTest, ZnaneOdpowiedziTrwajaPrzyBuforzeOdczytow)
{
    const int inny = Zapisany(u"200"_s);
    TMSqlPolaczenie& polaczenie = Baza().GetPolaczenie();
    const auto sprawdz = [&](const QString& kod, bool znany, qint64& polecen,
                             const std::function<void()>& zapis = {}) {
        T().Nowy();
        T().UstawNazwe(u"Nowy"_s);
        T().UstawKod(kod);
        T().UstawSkrot(u"N"_s + kod);
        if (znany)
            T().ZnanyTowarZKodem(kod, -1);
        if (zapis)
            zapis();
        const qint64 przed = polaczenie.GetLiczbaPolecen();
        QString komunikat;
        const int wynik = T().SprawdzPoprawnosc(komunikat);
        polecen = polaczenie.GetLiczbaPolecen() - przed;
        return wynik;
    };
    Baza().StartTransakcji();
    polaczenie.WlaczBuforOdczytow();
    qint64 zOdpowiedzia = 0, bezOdpowiedzi = 0;
    EXPECT_EQ(sprawdz(u"300"_s, true, zOdpowiedzia), 0);
    EXPECT_EQ(sprawdz(u"301"_s, false, bezOdpowiedzi), 0);
    EXPECT_EQ(zOdpowiedzia, bezOdpowiedzi - 1);
    // Another goods item given the code after the answer: the check looks it up again and refuses it.
    qint64 polecen = 0;
    EXPECT_EQ(
        sprawdz(u"100"_s, true, polecen,
                [&] {
                    Baza().ExecSQL(u"update Towar set Kod = '100' where TowId = :T"_s, {{u"T"_s, inny}});
                }),
        2822);
    // So does what it was told of the goods item being on tills: told so of one no till holds, the update of
    // its type is refused as for one on tills; told not, a till row written since has it read again.
    T().Wczytaj(inny);
    T().ZnanyStanKas(inny, true);
    T().UstawTypTowaru(3);
    EXPECT_EQ(KodBledu([&] { T().Zapisz(); }), 2820);
    T().Wczytaj(inny);
    T().ZnanyStanKas(inny, false);
    NaKasie(inny, u"200"_s, 0);
    T().UstawTypTowaru(3);
    EXPECT_EQ(KodBledu([&] { T().Zapisz(); }), 2820);
    polaczenie.WylaczBuforOdczytow();
    EXPECT_EQ(sprawdz(u"302"_s, true, zOdpowiedzia), 0);
    EXPECT_EQ(sprawdz(u"303"_s, false, bezOdpowiedzi), 0);
    EXPECT_EQ(zOdpowiedzia, bezOdpowiedzi - (polaczenie.CzyTransakcjaWidziTylkoSwoje() ? 1 : 0));
    Baza().WycofTransakcji();
}

namespace
{

// A category with two parameters: its id, and theirs.
int KategoriaButow(const TQORBazaDanych& baza, QList<int>& parametry)
{
    baza.ExecSQL(u"insert into Kategoria (Nazwa) values ('Buty')"_s);
    const int katId = baza.PobierzAutoId();
    for (const QString& nazwa : {u"Rozmiar"_s, u"Kolor"_s}) {
        baza.ExecSQL(u"insert into Parametr (Nazwa) values (:N)"_s, {{u"N"_s, nazwa}});
        parametry << baza.PobierzAutoId();
        baza.ExecSQL(u"insert into KatParam (KatId, ParId) values (:K, :P)"_s,
                     {{u"K"_s, katId}, {u"P"_s, parametry.last()}});
    }
    return katId;
}

} // namespace

// The check before a save keeps only the values of the parameters the goods item's category has. What it read
// of the category serves the next save while the connection writes nothing to the category's parameters; one
// taken out between two saves, by another route, loses its value at the second.
TEST_P(TowarTest, ZapisZostawiaWartosciParametrowKategoriiJakieSaTeraz)
{
    QList<int> parametry;
    const int katId = KategoriaButow(Baza(), parametry);
    const auto wartosci = [&] {
        return Liczba(u"select count(*) from TowWartosc where TowId = :T"_s, {{u"T"_s, T().PodajId()}});
    };
    Baza().StartTransakcji();
    T().Nowy();
    T().UstawNazwe(u"But"_s);
    T().UstawKod(u"700"_s);
    T().UstawSkrot(u"B700"_s);
    T().UstawKatId(katId);
    T().UstawWartoscParametru(parametry[0], 1);
    T().UstawWartoscParametru(parametry[1], 2);
    T().Zapisz();
    EXPECT_EQ(wartosci(), 2);
    T().UstawWartoscParametru(parametry[0], 3);
    T().Zapisz();
    EXPECT_EQ(wartosci(), 2);
    Baza().ExecSQL(u"delete from KatParam where KatId = :K and ParId = :P"_s,
                   {{u"K"_s, katId}, {u"P"_s, parametry[1]}});
    T().UstawWartoscParametru(parametry[0], 4);
    T().Zapisz();
    EXPECT_EQ(wartosci(), 1);
    Baza().WycofTransakcji();
}

// A save that follows another leaves the parameter values and the pack link that save stored unless they
// changed or something wrote their tables since: another route's write between two saves, and a rollback to a
// savepoint that takes back the first save's rows, each have the second save write them again.
TEST_P(TowarTest, KolejnyZapisWidziWartosciParametrowZapisaneInnaDroga)
{
    QList<int> parametry;
    const int katId = KategoriaButow(Baza(), parametry);
    const auto wartosci = [&] {
        QStringList w;
        const auto kursor = Baza().GetPolaczenie().Otworz(
            u"select ParId, Wartosc from TowWartosc where TowId = :T order by ParId"_s,
            {{u"T"_s, T().PodajId()}});
        for (QVariantList wiersz; kursor->Nastepny(wiersz);)
            w << u"%1=%2"_s.arg(wiersz.value(0).toInt()).arg(wiersz.value(1).toInt());
        return w.join(u' ');
    };
    const QString oczekiwane = u"%1=1 %2=2"_s.arg(parametry[0]).arg(parametry[1]);
    const int butelka = Zapisany(u"5900000000017"_s, [](TDmQORTowar& t) { t.UstawTypTowaru(1); });
    const auto powiazania = [&] {
        return Liczba(u"select count(*) from Powiazanie where TowId = :T and OpakId = :O"_s,
                      {{u"T"_s, T().PodajId()}, {u"O"_s, butelka}});
    };
    Baza().StartTransakcji();
    T().Nowy();
    T().UstawNazwe(u"But"_s);
    T().UstawKod(u"701"_s);
    T().UstawSkrot(u"B701"_s);
    T().UstawKatId(katId);
    T().UstawOpakId(butelka);
    T().UstawWartoscParametru(parametry[0], 1);
    T().UstawWartoscParametru(parametry[1], 2);
    T().Zapisz();
    EXPECT_EQ(wartosci(), oczekiwane);
    T().Zapisz();
    EXPECT_EQ(wartosci(), oczekiwane);
    EXPECT_EQ(powiazania(), 1);

    const QVariantMap towar{{u"T"_s, T().PodajId()}};
    Baza().ExecSQL(u"delete from TowWartosc where TowId = :T"_s, towar);
    Baza().ExecSQL(u"delete from Powiazanie where TowId = :T"_s, towar);
    T().Zapisz();
    EXPECT_EQ(wartosci(), oczekiwane);
    EXPECT_EQ(powiazania(), 1);
    Baza().ExecSQL(u"update TowWartosc set Wartosc = 9 where TowId = :T"_s, towar);
    T().Zapisz();
    EXPECT_EQ(wartosci(), oczekiwane);

    Baza().ExecSQL(u"savepoint Punkt"_s);
    T().UstawWartoscParametru(parametry[1], 5);
    T().Zapisz();
    EXPECT_EQ(wartosci(), u"%1=1 %2=5"_s.arg(parametry[0]).arg(parametry[1]));
    Baza().ExecSQL(u"rollback to savepoint Punkt"_s);
    Baza().ExecSQL(u"release savepoint Punkt"_s);
    EXPECT_EQ(wartosci(), oczekiwane);
    T().Zapisz();
    EXPECT_EQ(wartosci(), u"%1=1 %2=5"_s.arg(parametry[0]).arg(parametry[1]));
    Baza().WycofTransakcji();
}

// Another program sets a parameter of the goods item while its card is open: the card's save writes the value
// it changed and leaves the other program's.
TEST_P(TowarTest, ZapisZmieniaTylkoWartosciParametrowZmienioneWKarcie)
{
    QList<int> parametry;
    const int katId = KategoriaButow(Baza(), parametry);
    T().Nowy();
    T().UstawNazwe(u"But"_s);
    T().UstawKod(u"702"_s);
    T().UstawSkrot(u"B702"_s);
    T().UstawKatId(katId);
    T().UstawWartoscParametru(parametry[0], 1);
    const int id = T().Zapisz();
    T().Wczytaj(id);
    ASSERT_EQ(T().PodajWartoscParametru(parametry[0]), 1);
    Db().NowePolaczenie()->ExecSQL(u"insert into TowWartosc (TowId, ParId, Wartosc) values (:T, :P, 2)"_s,
                                   {{u"T"_s, id}, {u"P"_s, parametry[1]}});
    T().UstawWartoscParametru(parametry[0], 3);
    T().Zapisz();
    const auto kursor = Baza().GetPolaczenie().Otworz(
        u"select ParId, Wartosc from TowWartosc where TowId = :T order by ParId"_s, {{u"T"_s, id}});
    QStringList w;
    for (QVariantList wiersz; kursor->Nastepny(wiersz);)
        w << u"%1=%2"_s.arg(wiersz.value(0).toInt()).arg(wiersz.value(1).toInt());
    EXPECT_EQ(w.join(u' '), u"%1=3 %2=2"_s.arg(parametry[0]).arg(parametry[1]));
}

// What the check before a save found of the assortments and units serves the next saves of the transaction.
// One taken out between two saves, by another route, in a part rolled back to a savepoint or in another
// transaction, fails the next save that names it.
TEST_P(TowarTest, SprawdzenieSlownikowWidziUsunieteMiedzyZapisami)
{
    int numer = 800;
    const auto zapis = [&](int asId, int jmId) {
        const QString kod = QString::number(++numer);
        T().Nowy();
        T().UstawNazwe(u"Nowy"_s);
        T().UstawKod(kod);
        T().UstawSkrot(u"N"_s + kod);
        T().UstawAsId(asId);
        T().UstawJMId(jmId);
        return KodBledu([&] { T().Zapisz(); });
    };
    const auto dodany = [&](const QString& sql) {
        Baza().ExecSQL(sql);
        return Baza().PobierzAutoId();
    };
    const auto usun = [&](const QString& sql, int id) { Baza().ExecSQL(sql, {{u"Id"_s, id}}); };
    const struct {
        const char* Opis;
        std::function<void(int asId, int jmId)> Miedzy;
        int Blad;
    } przypadki[] = {
        {"nic", [](int, int) {}, 0},
        {"inny asortyment dodany", [&](int, int) { dodany(u"insert into Asort (Nazwa) values ('Inny')"_s); }, 0},
        {"asortyment usunięty", [&](int asId, int) { usun(u"delete from Asort where AsId = :Id"_s, asId); }, 2813},
        {"jednostka usunięta", [&](int, int jmId) { usun(u"delete from JM where JMId = :Id"_s, jmId); }, 2814},
        {"w innej transakcji",
         [&](int asId, int) {
             Baza().KoniecTransakcji();
             usun(u"delete from Asort where AsId = :Id"_s, asId);
             Baza().StartTransakcji();
         },
         2813},
    };
    for (const auto& p : przypadki) {
        const int asId = dodany(u"insert into Asort (Nazwa) values ('Nowy')"_s);
        const int jmId = dodany(u"insert into JM (Nazwa, Precyzja) values ('kg', 3)"_s);
        Baza().StartTransakcji();
        // The record's own assortment and unit are found first, the new ones then.
        EXPECT_EQ(zapis(AsId, JMId), 0) << p.Opis;
        EXPECT_EQ(zapis(asId, jmId), 0) << p.Opis;
        p.Miedzy(asId, jmId);
        EXPECT_EQ(zapis(asId, jmId), p.Blad) << p.Opis;
        EXPECT_EQ(zapis(AsId, JMId), 0) << p.Opis;
        Baza().WycofTransakcji();
    }

    // Added and found inside a savepoint, then rolled back.
    Baza().StartTransakcji();
    EXPECT_EQ(zapis(AsId, JMId), 0);
    Baza().ExecSQL(u"savepoint Punkt"_s);
    const int wCofnietym = dodany(u"insert into Asort (Nazwa) values ('Cofnięty')"_s);
    EXPECT_EQ(zapis(wCofnietym, JMId), 0);
    Baza().ExecSQL(u"rollback to savepoint Punkt"_s);
    Baza().ExecSQL(u"release savepoint Punkt"_s);
    EXPECT_EQ(zapis(wCofnietym, JMId), 2813);
    Baza().WycofTransakcji();
}

// The update writes the columns it changed; what another statement wrote to the row after it was read stays
// in the columns it did not change.
TEST_P(TowarTest, AktualizacjaZapisujeKolumnyKtoreZmienila)
{
    const int id = Zapisany(u"100"_s, [](TDmQORTowar& t) {
        t.UstawCKU(u"C1"_s);
        t.UstawIndeks1(u"I1"_s);
        t.UstawArtId(-1);
    });
    const auto kolumny = [&] {
        return Tekst(u"select CKU || '/' || Indeks1 || '/' || coalesce(ArtId, -1) || '/' || CenaDet "
                     "from Towar where TowId = :T"_s,
                     {{u"T"_s, id}})
            .replace(u".0000"_s, QString());
    };
    Baza().StartTransakcji();
    T().Wczytaj(id);
    T().UstawIndeks1(u"I2"_s);
    T().UstawCeneDet(Kwota("7"));
    T().Zapisz();
    EXPECT_EQ(kolumny(), u"C1/I2/-1/7"_s);

    T().Wczytaj(id);
    Baza().ExecSQL(u"update Towar set CKU = 'C9', Indeks1 = 'I9', ArtId = 5 where TowId = :T"_s,
                   {{u"T"_s, id}});
    T().UstawCeneDet(Kwota("8"));
    T().Zapisz();
    EXPECT_EQ(kolumny(), u"C9/I9/5/8"_s);

    // The pack link follows the record: one written after the read goes, as the goods item has none.
    T().Wczytaj(id);
    Baza().ExecSQL(u"insert into Powiazanie (TowId, OpakId, IleWOpak, Tandem) values (:T, :T, 1, 0)"_s,
                   {{u"T"_s, id}});
    T().UstawCeneDet(Kwota("9"));
    T().Zapisz();
    EXPECT_EQ(Liczba(u"select count(*) from Powiazanie where TowId = :T"_s, {{u"T"_s, id}}), 0);
    Baza().KoniecTransakcji();
}

// The goods' indexes on the article, category, CKU and sheet codes hold only the goods that have one. Every
// look-up by such a value still reads its index; a goods item with none is found by none of them.
TEST_P(TowarTest, IndeksyKodowTylkoDlaTowarowZWartoscia)
{
    const int z = Zapisany(u"100"_s, [](TDmQORTowar& t) {
        t.UstawCKU(u"C1"_s);
        t.UstawIndeks1(u"SWW1"_s);
        t.UstawIndeks2(u"10.20"_s);
        t.UstawKodCN(u"0401 10"_s);
    });
    Zapisany(u"101"_s);
    const struct {
        QString Sql, Wartosc, Indeks;
    } przypadki[] = {
        {u"select TowId from Towar where CKU = :X and CKU <> ''"_s, u"C1"_s, u"TowarCKU"_s},
        {u"select TowId from Towar where Indeks1 = :X and Indeks1 <> ''"_s, u"SWW1"_s, u"TowarIndeks1"_s},
        {u"select TowId from Towar where SetNumberOnly(Indeks2) = :X and SetNumberOnly(Indeks2) <> ''"_s,
         u"1020"_s, u"TowarCyfryIndeks2"_s},
        {u"select TowId from Towar where SetNumberOnly(KodCN) = :X and SetNumberOnly(KodCN) <> ''"_s,
         u"040110"_s, u"TowarCyfryKodCN"_s},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Sql.toStdString());
        EXPECT_EQ(Liczba(p.Sql, {{u"X"_s, p.Wartosc}}), z);
        EXPECT_EQ(Tekst(p.Sql, {{u"X"_s, u""_s}}), u"<brak>"_s);
        if (GetParam() == TSilnikBazy::SQLite) {
            auto plan = Otworz(u"explain query plan "_s + p.Sql, {{u"X"_s, p.Wartosc}});
            QString opis;
            for (plan->First(); !plan->GetEof(); plan->Next())
                opis += plan->FieldByName(u"detail"_s).GetAsString();
            EXPECT_TRUE(opis.contains(p.Indeks)) << opis.toStdString();
        }
    }
    if (GetParam() == TSilnikBazy::SQLite)
        for (const QString& kolumna : {u"ArtId"_s, u"KatId"_s}) {
            auto plan = Otworz(u"explain query plan select TowId from Towar where "_s + kolumna + u" = :X"_s,
                               {{u"X"_s, 1}});
            EXPECT_TRUE(plan->FieldByName(u"detail"_s).GetAsString().contains(u"Towar"_s + kolumna));
        }
}

TEST_P(TowarTest, PodsystemyZapisanegoTowaruZnaneBezOdczytu)
{
    Zapisany(u"100"_s);
    TMSqlPolaczenie& polaczenie = Baza().GetPolaczenie();
    const qint64 przed = polaczenie.GetLiczbaPolecen();
    EXPECT_EQ(T().PodajLiczbeSubsys(), 0);
    EXPECT_EQ(polaczenie.GetLiczbaPolecen(), przed);
    // A subsystem added after the insert is written by the next save.
    T().DodajSubsys(u"S1"_s);
    T().Zapisz();
    T().Wczytaj(T().PodajId());
    EXPECT_EQ(T().PodajLiczbeSubsys(), 1);
}

TEST_P(TowarTest, CKUUnikalneTylkoWCentrali)
{
    const int pierwszy = Zapisany(u"1"_s, [](TDmQORTowar& t) { t.UstawCKU(u"C1"_s); });
    Zapisany(u"2"_s, [](TDmQORTowar& t) { t.UstawCKU(u"C1"_s); });
    UstawCentrale(true);
    Baza().ExecSQL(u"update Towar set Aktywny = 0 where TowId = :T"_s, {{u"T"_s, pierwszy}});
    T().UstawNazwe(u"Trzeci"_s);
    T().UstawKod(u"3"_s);
    T().UstawCKU(u"C1"_s);
    QString komunikat;
    EXPECT_EQ(T().SprawdzPoprawnosc(komunikat), 2857);
    EXPECT_EQ(komunikat, u"CKU 'C1' jest już używany przez usunięty towar [%1]: Towar 1"_s.arg(pierwszy));
    QString tekst;
    EXPECT_EQ(KodBledu([&] { T().Zapisz(); }, &tekst), 2857);
    EXPECT_EQ(tekst, komunikat);
}

TEST_P(TowarTest, DodanieZapisujeWierszKodyStanyIRejestracje)
{
    Baza().ExecSQL(u"update Magazyn set Nazwa = Nazwa"_s);
    const int id = Zapisany(u"5900000000001"_s, [](TDmQORTowar& t) {
        t.UstawCeneEw(Kwota("2.5"));
        t.UstawCeneDet(Kwota("4"));
        t.UstawWysylacNaUrzadzenia(false);
        t.Pole(TDmQORTowar::kKodZgrzewki).SetAsString(u"ZZZ"_s);
        t.DodajKodDod(u"501"_s, u"Pierwszy"_s);
        t.DodajKodDod(u"502"_s, u"Drugi"_s);
        t.UstawLokalizacje(u"Regał 4"_s);
    });
    EXPECT_FALSE(T().CzyNowy());
    EXPECT_EQ(T().PodajId(), id);
    const QVariantMap t{{u"T"_s, id}};
    EXPECT_EQ(Tekst(u"select KodZgrzewki from Towar where TowId = :T"_s, t), QString());
    EXPECT_EQ(Tekst(u"select Kod || '/' || Nazwa || '/' || PoziomCen || '/' || Stawka from Towar where TowId = :T"_s, t),
              u"5900000000001/Towar 5900000000001/1/2300"_s);
    EXPECT_EQ(Liczba(u"select count(*) from Towar where TowId = :T and Zmiana is not null and ZmianaIstotna is not null"_s, t), 1);
    EXPECT_EQ(Liczba(u"select count(*) from Istw where TowId = :T and CenaMag = 2.5 and StanMag = 0"_s, t), 2);
    EXPECT_EQ(Tekst(u"select Kod || '/' || Skrot from KodDod where TowId = :T and Kolejnosc = 1"_s, t), u"501/Pierwszy"_s);
    EXPECT_EQ(Tekst(u"select Kod from KodDod where TowId = :T and Kolejnosc = 2"_s, t), u"502"_s);
    EXPECT_EQ(Tekst(u"select Tekst from Notatki where TowId = :T and Kolejnosc = 142"_s, t), u"Regał 4"_s);
    // The short name is cut to the short-name module's length.
    EXPECT_EQ(Zmiany(id), (QStringList{u"215:501"_s, u"215:502"_s, u"201:590000000000"_s, u"219"_s}));
    EXPECT_EQ(Liczba(u"select count(*) from Powiazanie"_s), 0);

    // Packaging and services carry no extra codes.
    const int usluga = Zapisany(u"601"_s, [](TDmQORTowar& t) {
        t.DodajKodDod(u"602"_s, {});
        t.UstawTypTowaru(2);
        t.UstawAktywny(false);
    });
    EXPECT_EQ(Liczba(u"select count(*) from KodDod where TowId = :T"_s, {{u"T"_s, usluga}}), 0);
    EXPECT_EQ(Zmiany(usluga), (QStringList{u"201:601"_s, u"202"_s}));
}

// An empty short name is made from the name, as the name's own was a moment before; once another goods item
// took that one, the next item of the same name in the same transaction gets another.
TEST_P(TowarTest, SkrotZNazwyWidziTowarZapisanyWTejSamejTransakcji)
{
    Baza().StartTransakcji();
    auto nowy = [this] {
        T().Nowy();
        T().UstawKod(u"5900000000001"_s);
        T().UstawNazwe(u"Mleko pełne"_s);
        const QString zNazwy = T().PodajSkrot();
        T().UstawSkrot(QString());
        EXPECT_EQ(T().PodajSkrot(), zNazwy);
        return zNazwy;
    };
    const QString pierwszy = nowy();
    EXPECT_FALSE(pierwszy.isEmpty());
    T().Zapisz();
    EXPECT_NE(nowy(), pierwszy);
    Baza().KoniecTransakcji();
}

TEST_P(TowarTest, AutomatycznePLUIOpakowanie)
{
    Parametr(u"AutomatycznePLU"_s, u"1"_s);
    Parametr(u"SprzedazKontenerowWKasix7"_s, u"1"_s);
    const int butelka = Zapisany(u"701"_s);
    const int id = Zapisany(u"702"_s, [&](TDmQORTowar& t) {
        t.UstawOpakId(butelka);
        t.UstawIleWOpak(Kwota("6"));
    });
    EXPECT_EQ(Liczba(u"select PrefPLU from Towar where TowId = :T"_s, {{u"T"_s, id}}), id);
    EXPECT_EQ(Tekst(u"select OpakId || '/' || IleWOpak || '/' || Tandem from Powiazanie where TowId = :T"_s, {{u"T"_s, id}})
                  .replace(u".0000"_s, QString()),
              u"%1/6/1"_s.arg(butelka));
}

TEST_P(TowarTest, NieudaneWstawienieTo2007ICalkowityWycofanie)
{
    Baza().ExecSQL(u"create unique index TowarCKUUnikalne on Towar (CKU)"_s);
    Zapisany(u"1"_s, [](TDmQORTowar& t) { t.UstawCKU(u"X"_s); });
    WyczyscZmiany();
    const int towarow = Liczba(u"select count(*) from Towar"_s);
    T().Nowy();
    T().UstawKod(u"2"_s);
    T().UstawNazwe(u"Drugi"_s);
    T().UstawCKU(u"X"_s);
    T().DodajKodDod(u"22"_s, {});
    try {
        T().Zapisz();
        FAIL() << "zapis przeszedł";
    } catch (const EQORWDError& e) {
        EXPECT_EQ(e.MacCode(), 2007);
        EXPECT_FALSE(e.MacInnerMessage().isEmpty());
    }
    EXPECT_EQ(Liczba(u"select count(*) from Towar"_s), towarow);
    EXPECT_EQ(Liczba(u"select count(*) from KodDod"_s), 0);
    EXPECT_EQ(Liczba(u"select count(*) from Zmiana"_s), 0);
    EXPECT_TRUE(T().CzyNowy());
}

// Updates from a stored goods item (retail price 5, on one till): the change made, the registrations after
// 204, the till flags (ZmianyCen/ZmianyInne) afterwards and the error raised.
TEST_P(TowarTest, AktualizacjaRejestrujeZmianyIZnaczyKasy)
{
    auto StareCeny = [this](int id, const QString& tekst) {
        Baza().ExecSQL(u"insert into Notatki (TowId, Kolejnosc, Tekst, KoniecLinii) values (:T, 2, :X, 0)"_s,
                       {{u"T"_s, id}, {u"X"_s, tekst}});
    };
    struct TPrzypadek {
        const char* Opis;
        int FlagaExp;
        std::function<void(TDmQORTowar&)> Zmien;
        QStringList Zmiany;
        QString Kasy;
        int Blad;
    };
    const std::vector<TPrzypadek> przypadki = {
        {"bez zmian", 0, [](TDmQORTowar&) {}, {u"204"_s}, u"0/0"_s, 0},
        {"cena detaliczna", 0, [](TDmQORTowar& t) { t.UstawCeneDet(Kwota("6.5")); },
         {u"204"_s, u"213:z 5 na 6.5 netto"_s}, u"1/0"_s, 0},
        {"cena o 0.0001", 0, [](TDmQORTowar& t) { t.UstawCeneDet(Kwota("5.0001")); },
         {u"204"_s, u"213:z 5 na 5.0001 netto"_s}, u"1/0"_s, 0},
        {"cena ewidencyjna w groszach ta sama", 0, [](TDmQORTowar& t) { t.UstawCeneEw(Kwota("1.234")); },
         {u"204"_s}, u"0/0"_s, 0},
        {"cena ewidencyjna", 0, [](TDmQORTowar& t) { t.UstawCeneEw(Kwota("1.5")); },
         {u"204"_s, u"211:z 1.23 na 1.5 netto"_s}, u"0/0"_s, 0},
        {"cena hurtowa bez rejestracji", 0, [](TDmQORTowar& t) { t.UstawCeneHurt(Kwota("3")); }, {u"204"_s}, u"1/0"_s, 0},
        {"nazwa", 0, [](TDmQORTowar& t) { t.UstawNazwe(u"Nowa"_s); }, {u"204"_s, u"206"_s}, u"0/1"_s, 0},
        {"typ na usługę poza kasą", -1, [](TDmQORTowar& t) { t.UstawTypTowaru(2); },
         {u"204"_s, u"205:z 'towar' na 'usługa'"_s}, u"0/0"_s, 0},
        {"stawka poza kasą", -1, [](TDmQORTowar& t) { t.UstawStawke(800); },
         {u"204"_s, u"102:z 23 na 8"_s}, u"0/1"_s, 0},
        {"kod poza kasą", -1, [](TDmQORTowar& t) { t.UstawKod(u"802"_s); },
         {u"204"_s, u"214:z '801' na '802'"_s}, u"0/0"_s, 0},
        {"kod na kasie", 0, [](TDmQORTowar& t) { t.UstawKod(u"802"_s); }, {}, u"0/0"_s, 2820},
        {"typ na kasie", 0, [](TDmQORTowar& t) { t.UstawTypTowaru(3); }, {}, u"0/0"_s, 2820},
        {"skrót na kasie z blokadą", 0, [](TDmQORTowar& t) { t.UstawSkrot(u"NOWY"_s); }, {}, u"0/0"_s, 2820},
        {"stawka na kasie z blokadą", 0, [](TDmQORTowar& t) { t.UstawStawke(800); }, {}, u"0/0"_s, 2820},
        {"niewysyłany", 0, [](TDmQORTowar& t) { t.UstawWysylacNaUrzadzenia(false); },
         {u"204"_s, u"219"_s}, u"0/0"_s, 0},
        {"usunięty", 0, [](TDmQORTowar& t) { t.UstawAktywny(false); }, {u"204"_s, u"202"_s}, u"0/0"_s, 0},
        {"rabat na kasach", 0, [](TDmQORTowar& t) { t.UstawRabatNaKasach(Kwota("0.05")); }, {u"204"_s}, u"1/1"_s, 0},
        {"ubytki", 0, [](TDmQORTowar& t) { t.UstawUbytki(Kwota("0.05")); }, {u"204"_s}, u"0/0"_s, 0},
        {"grupa GTU i profil", 0, [](TDmQORTowar& t) { t.UstawGrupeGTU(u"GTU_01"_s); },
         {u"204"_s, u"232: -> GTU_01"_s}, u"0/0"_s, 0},
        {"stare ceny odczytane bez zmian", 0,
         [&StareCeny](TDmQORTowar& t) {
             StareCeny(t.PodajId(), u"5;C;10"_s);
             t.PodajStareCeny();
         },
         {u"204"_s}, u"0/0"_s, 0},
        {"stara cena detaliczna zmieniona", 0,
         [&StareCeny](TDmQORTowar& t) {
             StareCeny(t.PodajId(), u"5;C;10"_s);
             t.PodajStareCeny().CenaDet = Kwota("12.5");
         },
         {u"204"_s, u"204:10 / 12.5"_s}, u"0/0"_s, 0},
        {"ilość w całości o 0.0004", 0, [](TDmQORTowar& t) { t.Pole(TDmQORTowar::kIleWCalosci).SetAsCurrency(Kwota("0.0004")); },
         {u"204"_s}, u"0/0"_s, 0},
    };
    for (const TPrzypadek& p : przypadki) {
        const int id = Zapisany(u"801"_s, [](TDmQORTowar& t) {
            t.UstawCeneDet(Kwota("5"));
            t.UstawCeneEw(Kwota("1.231"));
        });
        NaKasie(id, u"801"_s, p.FlagaExp);
        WyczyscZmiany();
        T().Wczytaj(id);
        p.Zmien(T());
        EXPECT_EQ(KodBledu([&] { T().Zapisz(); }), p.Blad) << p.Opis;
        EXPECT_EQ(Zmiany(id), p.Zmiany) << p.Opis;
        EXPECT_EQ(FlagiKas(id), p.Kasy) << p.Opis;
        // The next case starts on a fresh goods item with the same code and short name.
        Baza().ExecSQL(u"update Towar set Kod = 'stary', Skrot = NULL where TowId = :T"_s, {{u"T"_s, id}});
        Baza().ExecSQL(u"delete from KasTow"_s);
    }
}

TEST_P(TowarTest, AktualizacjaPiszeWierszIStempleSklepow)
{
    const int id = Zapisany(u"901"_s, [](TDmQORTowar& t) { t.UstawCeneDet(Kwota("5")); });
    Baza().ExecSQL(u"insert into SklepFlagi (SklepId, TowId) values (1, :T)"_s, {{u"T"_s, id}});
    T().Wczytaj(id);
    T().Zapisz();
    EXPECT_EQ(Liczba(u"select count(*) from SklepFlagi where ZmianaIstotna is not null"_s), 0);

    UstawCentrale(true);
    T().Wczytaj(id);
    T().UstawOpis(2, u"opis"_s);
    T().UstawCeneEw(Kwota("1.5"));
    T().Zapisz();
    EXPECT_EQ(Liczba(u"select count(*) from SklepFlagi where ZmianaIstotna is not null"_s), 1);
    EXPECT_EQ(Liczba(u"select count(*) from Towar where TowId = :T and Opis2 = 'opis' and CenaEw = 1.5"_s,
                     {{u"T"_s, id}}),
              1);
    // Every stock row took nothing of the change: stock prices are the warehouses' own.
    EXPECT_EQ(Liczba(u"select count(*) from Istw where TowId = :T"_s, {{u"T"_s, id}}), 2);

    // A warehouse added since gets its row at the next save, at the purchase price.
    Baza().ExecSQL(u"insert into Magazyn (Nazwa) values ('Nowy magazyn')"_s);
    T().Wczytaj(id);
    T().Zapisz();
    EXPECT_EQ(Liczba(u"select count(*) from Istw where TowId = :T"_s, {{u"T"_s, id}}), 3);
    EXPECT_EQ(Liczba(u"select count(*) from Istw I join Magazyn M on M.MagId = I.MagId "
                     "where I.TowId = :T and M.Nazwa = 'Nowy magazyn' and I.CenaMag = 1.5"_s,
                     {{u"T"_s, id}}),
              1);
}

TEST_P(TowarTest, WymianaZCentralaKodujeStawki)
{
    Baza().ZapiszWartoscKonfiguracji(u"WymianaDanychStawkiVAT"_s, u"2300"_s, u"A"_s);
    Parametr(u"BlokadaStawki"_s, u"0"_s);
    Wykazy().WymianaZCentrala = true;
    const int id = Zapisany(u"902"_s, [](TDmQORTowar& t) { t.UstawIndeks1(u"IX"_s); });
    WyczyscZmiany();
    T().Wczytaj(id);
    T().UstawStawke(800);
    T().Zapisz();
    EXPECT_EQ(Zmiany(id), (QStringList{u"204"_s, u"102:Z;IX;A;"_s}));
    EXPECT_EQ(Tekst(u"select Tekst2 from Zmiana where Akcja = 102"_s), u"2300;800 ;Z;R"_s);
}

// The head-office marks read only while the exchange is on; the shop changes a local status and the margins,
// and the save writes them to their notes rows.
TEST_P(TowarTest, ZnacznikiCentraliWNotatkach)
{
    const int lokalny = Zapisany(u"904"_s);
    const int centralny = Zapisany(u"905"_s);
    auto notatka = [this](int id, int wiersz, const QString& tekst) {
        Baza().ExecSQL(u"insert into Notatki (TowId, Kolejnosc, Tekst, KoniecLinii) values (:T, :K, :X, 0)"_s,
                       {{u"T"_s, id}, {u"K"_s, wiersz}, {u"X"_s, tekst}});
    };
    notatka(lokalny, 10, u"Z;20230517;L;T;C"_s);
    notatka(lokalny, 11, u"3;12.5000;10.00;20.00;T;15.00;N"_s);
    notatka(centralny, 10, u"O;20230517;C;N;L"_s);
    auto status = [this] {
        int stan = 9;
        TDateTime data;
        bool z = true, w = true, k = true;
        T().PodajZnacznikCentrali(stan, data, z, w, k);
        const QString dzien = data == TDateTime() ? QString() : TdtTools::ToString(data, TdtTools::dtfCompact).left(8);
        return u"%1 %2 %3%4%5"_s.arg(stan).arg(dzien).arg(z).arg(w).arg(k);
    };

    // With the exchange off the marks are not even read, and setting them does nothing.
    T().Wczytaj(lokalny);
    bool stala = true, b1 = true, nie2 = false;
    Currency min, max, marza;
    EXPECT_FALSE(T().PodajKontroleCen(stala, min, max, b1, marza, nie2));
    EXPECT_EQ(status(), u"0  000"_s);
    T().UstawStanZnacznikaCentrali(1);
    T().UstawProcentyKontroliCen(Kwota("0.1"), Kwota("0.2"), Kwota("0.3"));
    T().Zapisz();
    EXPECT_EQ(Tekst(u"select Tekst from Notatki where TowId = :T and Kolejnosc = 10"_s, {{u"T"_s, lokalny}}),
              u"Z;20230517;L;T;C"_s);

    Wykazy().WymianaZCentrala = true;
    T().Wczytaj(lokalny);
    EXPECT_EQ(status(), u"-1 20230517 011"_s);
    ASSERT_TRUE(T().PodajKontroleCen(stala, min, max, b1, marza, nie2));
    EXPECT_FALSE(stala);
    EXPECT_EQ(std::tuple(min, max, marza), std::tuple(Kwota("0.1"), Kwota("0.2"), Kwota("0.15")));
    EXPECT_TRUE(b1);
    EXPECT_TRUE(nie2);

    // A local status takes the new state with today's date; the margins keep the kind, price and locks.
    T().UstawStanZnacznikaCentrali(1);
    T().UstawProcentyKontroliCen(Kwota("0.12"), Kwota("0.25"), Kwota("0.18"));
    T().Zapisz();
    const QString dzis = TdtTools::ToString(TDateTime::Today(), TdtTools::dtfCompact).left(8);
    EXPECT_EQ(Tekst(u"select Tekst from Notatki where TowId = :T and Kolejnosc = 10"_s, {{u"T"_s, lokalny}}),
              u"O;"_s + dzis + u";L;T;C"_s);
    EXPECT_EQ(Tekst(u"select Tekst from Notatki where TowId = :T and Kolejnosc = 11"_s, {{u"T"_s, lokalny}}),
              u"3;12.5000;12.00;25.00;T;18.00;N"_s);

    // A status head office set stays as it is, and nothing is written.
    T().Wczytaj(centralny);
    T().UstawStanZnacznikaCentrali(-1);
    EXPECT_FALSE(T().ZmienionyKCStatus);
    EXPECT_EQ(status(), u"1 20230517 100"_s);
}

// Extra codes of a stored goods item: gaps filled, codes on tills kept, duplicates not written.
TEST_P(TowarTest, KodyDodatkoweAktualizacji)
{
    const int id = Zapisany(u"903"_s, [](TDmQORTowar& t) {
        for (const char* k : {"911", "912", "913"})
            t.DodajKodDod(QString::fromLatin1(k), QString::fromLatin1(k));
    });
    Baza().ExecSQL(u"delete from KodDod where TowId = :T and Kolejnosc = 2"_s, {{u"T"_s, id}});
    NaKasie(id, u"913"_s, 0);
    WyczyscZmiany();

    T().Wczytaj(id);
    ASSERT_EQ(T().PodajLiczbeKodowDod(), 2);
    EXPECT_TRUE(T().CzyKodDodWyslany(1));
    EXPECT_FALSE(T().CzyKodDodWyslany(0));
    // A sent code under the short-name lock keeps its quantity and short name; its PLU is written.
    T().UstawSkrotKoduDod(1, u"ZMIANA"_s, false);
    T().UstawIleWKodzie(1, false, Kwota("3"));
    T().UstawPrefPLUKoduDod(1, 77, false);
    EXPECT_EQ(T().DodajKodDod(u" 911 "_s, {}), 0);
    T().DodajKodDod(u"921"_s, {});
    T().DodajKodDod(u"922"_s, {});
    T().Zapisz();
    const QVariantMap t{{u"T"_s, id}};
    EXPECT_EQ(Tekst(u"select Skrot || '/' || IleWKodzie || '/' || PrefPLU from KodDod where TowId = :T and Kod = '913'"_s, t)
                  .replace(u".0000"_s, QString()),
              u"913/1/77"_s);
    EXPECT_EQ(Tekst(u"select Kolejnosc from KodDod where TowId = :T and Kod = '921'"_s, t), u"2"_s);
    EXPECT_EQ(Tekst(u"select Kolejnosc from KodDod where TowId = :T and Kod = '922'"_s, t), u"4"_s);
    EXPECT_EQ(Zmiany(id), (QStringList{u"204"_s, u"216:913"_s, u"215:921"_s, u"215:922"_s}));
    // Changing the price level of a code flags the till for both.
    EXPECT_EQ(FlagiKas(id), u"0/0"_s);

    WyczyscZmiany();
    T().Wczytaj(id);
    T().UstawPoziomCenKoduDod(0, 2, false);
    const int e3 = T().ZnajdzKodDod(u"913"_s);
    T().UsunKodDod(e3, false);
    T().UsunKodDod(T().ZnajdzKodDod(u"921"_s), false);
    T().Zapisz();
    EXPECT_EQ(FlagiKas(id), u"1/1"_s);
    EXPECT_EQ(Liczba(u"select count(*) from KodDod where TowId = :T and Kod = '913'"_s, t), 1);
    EXPECT_EQ(Liczba(u"select count(*) from KodDod where TowId = :T and Kod = '921'"_s, t), 0);
    EXPECT_EQ(Zmiany(id), (QStringList{u"204"_s, u"217:921"_s, u"216:911"_s}));
}

// A code head office gave is guarded by the configuration's control: a group that does not say goods are
// local leaves them managed, and only a load that says so lets the shop remove the code.
TEST_P(TowarTest, DodatkiCzytaneZNazwaIZapisywaneWKolejnosci)
{
    const int chleb = Zapisany(u"100"_s);
    const int maslo = Zapisany(u"101"_s);
    const int kanapka = Zapisany(u"102"_s);
    for (auto [kolejnosc, dodatek] : {std::pair{7, maslo}, std::pair{3, chleb}})
        Baza().ExecSQL(u"insert into TowDodatek (TowId, Kolejnosc, DodTowId, Ilosc, Cena, Domyslny, Obowiazkowy, "
                       "Param1) values (:T, :K, :D, 1, 2.5, 0, 1, 0)"_s,
                       {{u"T"_s, kanapka}, {u"K"_s, kolejnosc}, {u"D"_s, dodatek}});

    T().Nowy();
    EXPECT_EQ(T().PodajLiczbeDodatkow(), 0);
    T().Wczytaj(kanapka);
    ASSERT_EQ(T().PodajLiczbeDodatkow(), 2);
    T().QDodatki->First();
    EXPECT_EQ(T().QDodatki->FieldByName(u"NazwaDodatku"_s).GetAsString(), u"Towar 100"_s);
    EXPECT_EQ(T().QDodatki->FieldByName(u"StawkaDodatku"_s).GetAsInteger(), T().PodajStawke());

    // Removing the first add-on renumbers the rest from 1.
    T().QDodatki->Delete();
    EXPECT_TRUE(T().CzySaZmiany());
    ASSERT_EQ(T().Zapisz(), kanapka);
    EXPECT_EQ(Tekst(u"select Kolejnosc || ':' || DodTowId from TowDodatek where TowId = :T"_s, {{u"T"_s, kanapka}}),
              u"1:"_s + QString::number(maslo));
}

TEST_P(TowarTest, KodNaZamowieniachTylkoSposrodKodowDodatkowych)
{
    T().Nowy();
    T().DodajKodDod(u"A1"_s, u"A1"_s);
    T().DodajKodDod(u"b2"_s, u"b2"_s);
    T().UstawKodNaZamowieniach(u"B2"_s);
    T().DopasujKodNaZamowieniach();
    EXPECT_EQ(T().PodajKodNaZamowieniach(), u"b2"_s);
    T().UstawKodNaZamowieniach(u"C3"_s);
    T().DopasujKodNaZamowieniach();
    EXPECT_EQ(T().PodajKodNaZamowieniach(), QString());
    // Goods of a kind without extra codes keep no code on orders.
    T().UstawKodNaZamowieniach(u"b2"_s);
    T().UstawTypTowaru(2);
    T().DopasujKodNaZamowieniach();
    EXPECT_EQ(T().PodajKodNaZamowieniach(), QString());
}

TEST_P(TowarTest, KodDodatkowyCentraliWgKontroliCentralnej)
{
    const int id = Zapisany(u"906"_s, [](TDmQORTowar& t) { t.DodajKodDod(u"961"_s, {}); });
    Baza().ExecSQL(u"update KodDod set TypKodu = -1 where TowId = :T"_s, {{u"T"_s, id}});
    Parametr(u"ZarzTowK"_s, u"1"_s, u"KontrolaCentralna"_s);
    Wykazy().WymianaZCentrala = true;
    Wykazy().WczytajWszystkieGrupy();
    T().Wczytaj(id);
    try {
        T().UsunKodDod(0, true);
        ADD_FAILURE() << "a head-office code removed while goods are managed";
    } catch (const EQORWDError& e) {
        EXPECT_EQ(e.MacCode(), 2933);
    }
    EXPECT_EQ(T().PodajLiczbeKodowDod(), 1);

    Parametr(u"ZarzTowK"_s, u"0"_s, u"KontrolaCentralna"_s);
    Wykazy().WymianaZCentrala = true;
    Wykazy().WczytajWszystkieGrupy();
    T().Wczytaj(id);
    T().UsunKodDod(0, true);
    EXPECT_EQ(T().PodajLiczbeKodowDod(), 0);
}

TEST_P(TowarTest, KodLokalny)
{
    const std::pair<const char*, bool> przypadki[] = {
        {"123456", true},        {"1234567", false},       {"21234567", true}, {"01234567", true},
        {"31234567", false},     {"2012345678901", true},  {"2112345678901", false},
        {"123456789012", false}, {"  123456  ", true},
    };
    for (const auto& [kod, dozwolony] : przypadki)
        EXPECT_EQ(SprawdzKodLokalny(QString::fromLatin1(kod), false), dozwolony) << kod;
}

// The refusal speaks the goods record's vocabulary: its texts come from the language catalogue, the code and
// the allowed prefixes stay as they are.
TEST_P(TowarTest, KodLokalnyOdmowaZKatalogu)
{
    QTemporaryDir katalog;
    const QString plik = katalog.filePath(u"jezyk.txt"_s);
    {
        QFile f(plik);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(u"QorWyDok_DQorTow\tSprawdzKodLokalnyTxToolsMsgBox\tLocal code not allowed.\n"
                "QorWyDok_DQorTow\tSprawdzKodLokalnystr\tA shop may add only EAN13 codes starting with \n"
                "QorWyDok_DQorTow\tSprawdzKodLokalnystr_00002\t or \n"
                "QorWyDok_DQorTow\tSprawdzKodLokalnystr_00004\tThe code \n"_s.toUtf8());
    }
    QStringList komunikaty;
    struct TOdpowiedzi {
        TxTools::TObslugaMsgBox Poprzednia;
        ~TOdpowiedzi()
        {
            TxTools::UstawObslugeMsgBox(Poprzednia);
            TMLgTools::UnloadLanguage();
        }
    } obsluga{TxTools::UstawObslugeMsgBox([&](const QString& tekst, const QString& tytul, int flagi) {
        komunikaty << u"%1 (%2): %3"_s.arg(tytul).arg(flagi).arg(tekst);
        return 1;
    })};
    ASSERT_TRUE(TMLgTools::LoadLanguage(plik));
    EXPECT_FALSE(SprawdzKodLokalny(u" 1234567 "_s, true));
    EXPECT_EQ(
        komunikaty,
        QStringList{u"Local code not allowed. (48): A shop may add only EAN13 codes starting with \"20\",\r\n"
                    "EAN8 zaczynające się od \"2\" or \"0\", oraz kody poniżej 7 znaków.\r\n"
                    "The code \"1234567\" nie spełnia tych warunków.\r\n"_s});
}

TEST_P(TowarTest, UsuwanieOdmawiaIZerujeTylkoAktywny)
{
    const int id = Zapisany(u"904"_s, [](TDmQORTowar& t) { t.UstawCKU(u"C9"_s); });
    const QVariantMap t{{u"T"_s, id}};
    WyczyscZmiany();

    // Stock rounded to 3 decimals counts; a service is never checked.
    Baza().ExecSQL(u"update Istw set StanMag = -0.0004 where TowId = :T"_s, t);
    Baza().ExecSQL(u"update Istw set BlokadaMag = 2 where TowId = :T and MagId = (select max(MagId) from Magazyn)"_s, t);
    EXPECT_EQ(KodBledu([&] { DezaktywujTowarBezStanow(&Wykazy(), id); }), 2867);
    Baza().ExecSQL(u"update Istw set BlokadaMag = 0 where TowId = :T"_s, t);

    Baza().ExecSQL(u"insert into Wzorzec (TypWzorca, Nazwa) values (1, 'Przesunięcie')"_s);
    Baza().ExecSQL(u"insert into PozWz (WzId, TowId) values (:W, :T)"_s,
                   {{u"W"_s, Baza().PobierzAutoId()}, {u"T"_s, id}});
    EXPECT_EQ(KodBledu([&] { DezaktywujTowarBezStanow(&Wykazy(), id); }), 2963);
    Baza().ExecSQL(u"delete from PozWz"_s);

    UstawNumerSklepu(2);
    EXPECT_EQ(KodBledu([&] { DezaktywujTowarBezStanow(&Wykazy(), id); }), 2868);
    UstawNumerSklepu(0);
    EXPECT_EQ(Zmiany(id), QStringList());

    const QString przed = Tekst(u"select Nazwa || '/' || Kod || '/' || CenaDet from Towar where TowId = :T"_s, t);
    DezaktywujTowarBezStanow(&Wykazy(), id);
    EXPECT_EQ(Liczba(u"select Aktywny from Towar where TowId = :T"_s, t), 0);
    EXPECT_EQ(Tekst(u"select Nazwa || '/' || Kod || '/' || CenaDet from Towar where TowId = :T"_s, t), przed);
    // A rate still configured asks nothing.
    Baza().ExecSQL(u"insert into Vat (Stawka) select Stawka from Towar where TowId = :T"_s, t);
    EXPECT_TRUE(PrzywrocTowar(&Wykazy(), id));
    EXPECT_EQ(Liczba(u"select Aktywny from Towar where TowId = :T"_s, t), 1);
    EXPECT_EQ(Zmiany(id), (QStringList{u"202"_s, u"203"_s}));
}

// Before a restore a rate no longer in Vat is put to the user, and a shop never brings back a central goods
// item; both questions come whatever the first answer was.
TEST_P(TowarTest, PrzywracanieSprawdzaStawkeITowarCentralny)
{
    const int id = Zapisany(u"904"_s, [](TDmQORTowar& t) { t.UstawStawke(700); });
    const QVariantMap t{{u"T"_s, id}};
    Baza().ExecSQL(u"insert into Vat (Stawka) values (2300)"_s);
    QStringList pytania;
    QList<int> odpowiedzi;
    struct TOdpowiedzi {
        TxTools::TObslugaMsgBox Poprzednia;
        ~TOdpowiedzi() { TxTools::UstawObslugeMsgBox(Poprzednia); }
    } obsluga{TxTools::UstawObslugeMsgBox([&](const QString& tekst, const QString& tytul, int flagi) {
        pytania << u"%1 (%2): %3"_s.arg(tytul).arg(flagi).arg(tekst);
        return odpowiedzi.isEmpty() ? 7 : odpowiedzi.takeFirst();
    })};
    const QString stawka =
        u"Przywracanie towaru z niewłaściwą stawką VAT (308): Przywracany towar ma stawkę VAT "_s +
        FormatujStawkeVat(700, true) +
        u",\r\nktórej nie ma (już ?) w liście stawek VAT w konfiguracji programu.\r\n"
        "Po przywróceniu towaru proszę pamiętać o zmianie stawki na prawidłową,\r\n"
        "np. przy pomocy grupowej operacji zmiany stawek VAT.\r\n"
        "Czy na pewno przywrócić teraz ten towar ?\r\n"_s;
    const QString centralny =
        u"Towar centralny (48): Nie można przywrócić towaru centralnego.\nSkontaktuj się z centralą."_s;
    struct Przypadek {
        const char* opis;
        const char* cku;
        int sklep;
        QList<int> odpowiedzi;
        QStringList pytania;
        bool przywrocony;
    } przypadki[] = {
        {"No keeps it deleted", "", 0, {7}, {stawka}, false},
        {"Yes restores a central item at head office", "C9", 0, {6}, {stawka}, true},
        {"a central item in a shop", "C9", 2, {6}, {stawka, centralny}, false},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        Baza().ExecSQL(u"update Towar set Aktywny = 0, CKU = :C where TowId = :T"_s,
                       {{u"T"_s, id}, {u"C"_s, QString::fromLatin1(p.cku)}});
        UstawNumerSklepu(p.sklep);
        WyczyscZmiany();
        pytania.clear();
        odpowiedzi = p.odpowiedzi;
        QString powod;
        EXPECT_EQ(PrzywrocTowar(&Wykazy(), id, &powod), p.przywrocony);
        EXPECT_EQ(pytania, p.pytania);
        EXPECT_EQ(Liczba(u"select Aktywny from Towar where TowId = :T"_s, t), p.przywrocony ? 1 : 0);
        EXPECT_EQ(Zmiany(id), p.przywrocony ? QStringList{u"203"_s} : QStringList());
        if (!p.przywrocony) {
            EXPECT_EQ(powod, p.sklep > 0 ? u"Nie można przywrócić towaru centralnego"_s
                                         : u"Przywracanie towaru z niewłaściwą stawką VAT"_s);
        }
    }
    // With its rate configured, a central item in a shop hears only its own refusal.
    Baza().ExecSQL(u"insert into Vat (Stawka) values (700)"_s);
    Baza().ExecSQL(u"update Towar set Aktywny = 0 where TowId = :T"_s, t);
    pytania.clear();
    EXPECT_FALSE(CzyMoznaPrzywrocicTowar(&Wykazy(), id));
    EXPECT_EQ(pytania, QStringList{centralny});
    // The goods list's restore goes the same way.
    auto lista = TDmQORWDBase::Utworz<TDmQORListaTowarow>(nullptr, false, &Wykazy());
    pytania.clear();
    lista->PrzywrocElement(id);
    EXPECT_EQ(pytania, QStringList{centralny});
    EXPECT_EQ(Liczba(u"select Aktywny from Towar where TowId = :T"_s, t), 0);
    Baza().ExecSQL(u"update Towar set CKU = '' where TowId = :T"_s, t);
    lista->PrzywrocElement(id);
    EXPECT_EQ(Liczba(u"select Aktywny from Towar where TowId = :T"_s, t), 1);
    lista.reset();
    UstawNumerSklepu(0);
}

TEST_P(TowarTest, SprawdzoneSklepyDotyczaTylkoTegoTowaru)
{
    Baza().ZapiszWartoscKonfiguracji(u"Centrala"_s, u"UsuwanieTowaruZCKUZeStanemWSklepach"_s, u"2"_s);
    UstawCentrale(true);
    const int sklepowyMag = Liczba(u"select max(MagId) from Magazyn"_s);
    Baza().ExecSQL(u"insert into Kontrahent (Nazwa, Aktywny) values ('Sklep 7', 1)"_s);
    const int sklep = Baza().PobierzAutoId();
    Baza().ExecSQL(u"insert into Sklep (SklepId, NrSklepu, MagId) values (:S, 7, :M)"_s,
                   {{u"S"_s, sklep}, {u"M"_s, sklepowyMag}});
    const int a = Zapisany(u"905"_s);
    const int b = Zapisany(u"906"_s);
    for (int id : {a, b}) {
        Baza().ExecSQL(u"update Istw set StanMag = 5 where TowId = :T and MagId = :M"_s, {{u"T"_s, id}, {u"M"_s, sklepowyMag}});
        Baza().ExecSQL(u"insert into SklepTowar (SklepId, SklepTowId, TowId) values (:S, :T, :T)"_s, {{u"S"_s, sklep}, {u"T"_s, id}});
        Baza().ExecSQL(u"insert into SklepIstw (SklepId, SklepTowId, StanMag) values (:S, :T, 5)"_s, {{u"S"_s, sklep}, {u"T"_s, id}});
    }
    QStringList pytania;
    auto poprzedni = TxTools::UstawObslugeMsgBox([&](const QString& tekst, const QString&, int) {
        pytania << tekst;
        return 6;
    });
    SprawdzStanTowaruWSklepach(&Wykazy(), a);
    ASSERT_EQ(pytania.size(), 1);
    EXPECT_TRUE(pytania[0].contains(u"nr 7 Sklep 7.\r\n"_s));
    // The question about goods A does not let goods B past the shop's warehouse.
    EXPECT_EQ(KodBledu([&] { DezaktywujTowarBezStanow(&Wykazy(), b); }), 2867);
    SprawdzStanTowaruWSklepach(&Wykazy(), a);
    DezaktywujTowarBezStanow(&Wykazy(), a);
    TxTools::UstawObslugeMsgBox(poprzedni);
    EXPECT_EQ(Liczba(u"select Aktywny from Towar where TowId = :T"_s, {{u"T"_s, a}}), 0);
}

TEST_P(TowarTest, StanyMagazynowePiszaTylkoZmiany)
{
    const int id = Zapisany(u"950"_s, [](TDmQORTowar& t) { t.UstawCeneEw(Kwota("5")); });
    const QVariantMap t{{u"T"_s, id}};
    Baza().ExecSQL(u"update Istw set StanMax = 10, StanMag = 3, BlokadaMag = 1 where TowId = :T"_s, t);
    const int mag = Liczba(u"select min(MagId) from Magazyn"_s);
    WyczyscZmiany();
    T().Wczytaj(id);
    EXPECT_EQ(T().PodajStanMagazynu(mag, true), Kwota("4"));
    EXPECT_EQ(T().PodajStanMagazynu(-1, true), Currency());
    EXPECT_EQ(T().PodajMaksCeneMag(), Kwota("5"));
    for (T().QStany->First(); !T().QStany->GetEof(); T().QStany->Next()) {
        T().QStany->FieldByName(u"StanMax"_s).SetAsCurrency(Kwota("10.0004"));
        if (T().QStany->FieldByName(u"MagId"_s).GetAsInteger() == mag)
            T().QStany->FieldByName(u"CenaMag"_s).SetAsCurrency(Kwota("5.0001"));
    }
    T().Zapisz();
    EXPECT_EQ(Zmiany(id), (QStringList{u"204"_s, u"212:MagId = %1, z 5 na 5.0001 netto"_s.arg(mag)}));
    EXPECT_EQ(Liczba(u"select count(*) from Istw where TowId = :T and StanMax = 10"_s, t), 2);
    EXPECT_EQ(Liczba(u"select count(*) from Istw where TowId = :T and CenaMag = 5.0001"_s, t), 1);
}

// A new goods item takes the lot-handling profile named by the default-profile parameter, whatever its case.
TEST_P(TowarTest, NowyTowarBierzeDomyslnyProfilPartii)
{
    Baza().OznaczUpgrade(117);
    Parametr(u"A00_Nazwa"_s, u"Zwykły"_s, u"ProfilePrtMag"_s);
    Parametr(u"A01_Nazwa"_s, u"Paszporty roślin"_s, u"ProfilePrtMag"_s);
    Parametr(u"DomyslnyProfilPartii"_s, u" paszporty ROŚLIN "_s);
    T().Nowy();
    EXPECT_EQ(T().PodajProfilPartii(), 1);

    Parametr(u"DomyslnyProfilPartii"_s, u"nieznany"_s);
    T().Nowy();
    EXPECT_EQ(T().PodajProfilPartii(), 0);
}
