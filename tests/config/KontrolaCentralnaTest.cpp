// What head office manages for a shop and the commands it sends, read from real Konfig rows, and the
// head-office marks of goods.

#include "config/DmQORWDWykazy.h"
#include "config/QORKontrolaCentralna.h"
#include "config/QORPoleceniaCentraliDlaSklepu.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/dtTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/config/WykazyTest.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

// Writes rows into the Konfig table, loads them through the module and compares what the shop is
// then allowed to do. The tests follow two objects, the head-office control with its five flags
// and the commands for a shop, and then the parameters that obey those commands. Three cases are
// kept apart throughout: a missing key gives a default, an unreadable value gives the restrictive
// answer, and a failed read depends on the object. Rows must be written before the load that is to
// see them. The tests of the text marks of goods need no database.
class KontrolaCentralna : public WykazyTest
{
protected:
    void ZapiszKontrole(const QString& nazwa, const QString& wartosc)
    {
        Zapisz(QStringLiteral("KontrolaCentralna"), nazwa, wartosc);
    }
    void ZapiszPolecenie(const QString& nazwa, const QString& wartosc)
    {
        Zapisz(QStringLiteral("PoleceniaZCentrali"), nazwa, wartosc);
    }
    // The configuration table out of reach, so that every read of a group fails.
    void UkryjKonfig(bool ukryj)
    {
        // Renaming makes the reads fail in the database itself, without a substitute object. The
        // table has to get its name back before a test writes or successfully reads another row.
        Baza().ExecSQL(ukryj ? QStringLiteral("alter table Konfig rename to KonfigUkryty")
                             : QStringLiteral("alter table KonfigUkryty rename to Konfig"));
    }
    static std::vector<bool> Flagi(const TQORKontrolaCentralna& k)
    {
        // The expected lists rely on this order: suppliers' flag first, then ZarzOdbK, ZarzTowK,
        // ZarzUzytK and ZarzZrDostK. So {true, false, true, false, false} means ZarzDostK and
        // ZarzTowK.
        return {k.ZarzDostK(), k.ZarzOdbK(), k.ZarzTowK(), k.ZarzUzytK(), k.ZarzZrDostK()};
    }
};
TRELVO_NA_OBU_SILNIKACH(KontrolaCentralna);

// Five copies of one value, one for each flag in Flagi. The comparison also covers the length, so
// a sixth flag there needs both constants to grow.
const std::vector<bool> Wszystkie(5, true), Zadne(5, false);

TEST_P(KontrolaCentralna, FlagiTylkoPrzyWymianieZCentrala)
{
    ZapiszKontrole(QStringLiteral("ZarzDostK"), QStringLiteral("1"));
    ZapiszKontrole(QStringLiteral("ZarzOdbK"), QStringLiteral("0"));
    // Any nonzero whole number switches a flag on, so 2 has to read as true below.
    ZapiszKontrole(QStringLiteral("ZarzTowK"), QStringLiteral("2"));
    ZapiszKontrole(QStringLiteral("ZarzUzytK"), QStringLiteral("0"));
    ZapiszKontrole(QStringLiteral("ZarzZrDostK"), QStringLiteral("0"));
    // A negative number of days is brought up to 0.
    ZapiszKontrole(QStringLiteral("IlDniTowarK"), QStringLiteral("-4"));
    ZapiszKontrole(QStringLiteral("IlDniDostK"), QStringLiteral("12"));
    // Year, month, day, hour, minute and second without separators: 31 January 2024, 13:05:09.
    ZapiszKontrole(QStringLiteral("OstZmiana"), QStringLiteral("20240131130509"));
    auto wykazy = Utworz();
    // The pointer is taken once and used across the reloads, so a reload has to refill this object
    // and not put another in its place.
    TQORKontrolaCentralna* k = wykazy->PodajKontroleCentralna();
    wykazy->WczytajWszystkieGrupy();
    EXPECT_EQ(Flagi(*k), Zadne) << "with the exchange off head office manages nothing";
    // The stored 12 is hidden too: with the exchange off the day counts read as 0 like the flags.
    EXPECT_EQ(k->IlDniDostK(), 0);

    // The switch can be set by hand here because no WymianaZCentrala row is stored. A reload
    // without that row keeps the current state, while a stored row would decide it.
    wykazy->WymianaZCentrala = true;
    wykazy->WczytajWszystkieGrupy();
    EXPECT_EQ(Flagi(*k), (std::vector<bool>{true, false, true, false, false}));
    EXPECT_EQ(k->IlDniTowarK(), 0);
    EXPECT_EQ(k->IlDniDostK(), 12);
    EXPECT_EQ(k->OstZmiana(), TDateTime::EncodeDate(2024, 1, 31) + TDateTime::EncodeTime(13, 5, 9).Value());

    // An unreadable date reads as the zero date-time.
    ZapiszKontrole(QStringLiteral("OstZmiana"), QStringLiteral("wczoraj"));
    wykazy->WczytajWszystkieGrupy();
    EXPECT_EQ(k->OstZmiana().Value(), 0.0);

    // The rows are still there; only the switch changes, and that alone has to clear the flags.
    wykazy->WymianaZCentrala = false;
    wykazy->WczytajWszystkieGrupy();
    EXPECT_EQ(Flagi(*k), Zadne);
}

// The running program has no other way to switch the exchange on: the reload reads it from the database
// before it loads the head-office control.
TEST_P(KontrolaCentralna, PrzelacznikWymianyZBazy)
{
    ZapiszKontrole(QStringLiteral("ZarzTowK"), QStringLiteral("1"));
    ZapiszKontrole(QStringLiteral("ZarzDostK"), QStringLiteral("0"));
    ZapiszKontrole(QStringLiteral("ZarzOdbK"), QStringLiteral("0"));
    ZapiszKontrole(QStringLiteral("ZarzUzytK"), QStringLiteral("0"));
    ZapiszKontrole(QStringLiteral("ZarzZrDostK"), QStringLiteral("0"));
    auto wykazy = Utworz();
    TQORKontrolaCentralna* k = wykazy->PodajKontroleCentralna();
    wykazy->WczytajWszystkieGrupy();
    EXPECT_FALSE(k->CzyWymianaZCentrala()) << "no row: off";

    // Any nonzero whole number switches the exchange on, as with the flags.
    ZapiszKontrole(QStringLiteral("WymianaZCentrala"), QStringLiteral("2"));
    wykazy->WczytajWszystkieGrupy();
    EXPECT_TRUE(k->CzyWymianaZCentrala());
    // The same reload that switched the exchange on has already loaded the flags. If the control
    // were loaded before the switch, they would lag one reload behind.
    EXPECT_EQ(Flagi(*k), (std::vector<bool>{false, false, true, false, false}));

    ZapiszKontrole(QStringLiteral("WymianaZCentrala"), QStringLiteral("0"));
    wykazy->WczytajWszystkieGrupy();
    EXPECT_FALSE(k->CzyWymianaZCentrala());
    EXPECT_EQ(Flagi(*k), Zadne);
}

// The group is head office's word: a key it lacks is a kind head office leaves to the shop, whatever an
// earlier load or a first load in a shop would suggest.
TEST_P(KontrolaCentralna, BrakujacyKluczDajeWartoscPoResecie)
{
    const char* const flagi[] = {"ZarzDostK", "ZarzOdbK", "ZarzTowK", "ZarzUzytK", "ZarzZrDostK"};
    auto wykazy = Utworz();
    TQORKontrolaCentralna* k = wykazy->PodajKontroleCentralna();
    // Set by hand, as no row for the switch is stored in this test.
    wykazy->WymianaZCentrala = true;
    wykazy->WczytajWszystkieGrupy();
    EXPECT_EQ(Flagi(*k), Zadne) << "no row at all";

    // One stored key must not change how the missing ones are read: the other four stay off.
    ZapiszKontrole(QStringLiteral("ZarzTowK"), QStringLiteral("1"));
    wykazy->WczytajWszystkieGrupy();
    EXPECT_EQ(Flagi(*k), (std::vector<bool>{false, false, true, false, false})) << "only ZarzTowK stored";

    for (const char* f : flagi)
        ZapiszKontrole(QLatin1String(f), QStringLiteral("1"));
    // Values other than 0 are needed here, so that a later 0 can only come from the reset.
    ZapiszKontrole(QStringLiteral("IlDniTowarK"), QStringLiteral("3"));
    ZapiszKontrole(QStringLiteral("IlDniDostK"), QStringLiteral("5"));
    ZapiszKontrole(QStringLiteral("OstZmiana"), QStringLiteral("20240131130509"));
    wykazy->WczytajWszystkieGrupy();
    // If this load had not switched everything on, the check after the rows are removed would
    // prove nothing.
    ASSERT_EQ(Flagi(*k), Wszystkie);
    ASSERT_EQ(k->IlDniDostK(), 5);

    // Keys taken out of the group since the last load go back to their reset values, not to what that
    // load gave.
    for (const char* f : {"ZarzDostK", "ZarzOdbK", "ZarzUzytK", "ZarzZrDostK", "IlDniDostK", "OstZmiana"})
        Usun(QStringLiteral("KontrolaCentralna"), QLatin1String(f));
    wykazy->WczytajWszystkieGrupy();
    EXPECT_EQ(Flagi(*k), (std::vector<bool>{false, false, true, false, false}));
    // The two keys left in the group, ZarzTowK and IlDniTowarK, keep their stored values while
    // their neighbours are reset.
    EXPECT_EQ(k->IlDniTowarK(), 3);
    EXPECT_EQ(k->IlDniDostK(), 0);
    EXPECT_EQ(k->OstZmiana().Value(), 0.0);
}

// Separates no answer yet, an answer without keys and a failed read. Only the second one frees the
// shop while the exchange is on.
TEST_P(KontrolaCentralna, BezUdanegoOdczytuCentralaZarzadzaWszystkim)
{
    auto wykazy = Utworz();
    TQORKontrolaCentralna* k = wykazy->PodajKontroleCentralna();
    EXPECT_EQ(Flagi(*k), Zadne);
    // Switched on but not loaded yet: nothing head office may own is changed in the shop.
    wykazy->WymianaZCentrala = true;
    EXPECT_EQ(Flagi(*k), Wszystkie);
    wykazy->WczytajWszystkieGrupy();
    // The read succeeded and found no key, which counts as an answer, unlike the state before the
    // load.
    EXPECT_EQ(Flagi(*k), Zadne) << "a group read without a key gives the reset values";

    for (const char* f : {"ZarzDostK", "ZarzOdbK", "ZarzTowK", "ZarzUzytK", "ZarzZrDostK"})
        ZapiszKontrole(QLatin1String(f), QStringLiteral("0"));
    ZapiszKontrole(QStringLiteral("IlDniDostK"), QStringLiteral("7"));
    // Loads the control alone, so the switch set by hand above is not involved.
    k->Wczytaj();
    // A count other than 0 and flags that are off make the effect of the failed read visible in
    // both.
    ASSERT_EQ(k->IlDniDostK(), 7);
    ASSERT_EQ(Flagi(*k), Zadne);
    UkryjKonfig(true);
    // The exception reaches the caller, and the object must already be in its restrictive state by
    // then. The macro catches it, so the table gets its name back on the next line.
    EXPECT_ANY_THROW(k->Wczytaj());
    UkryjKonfig(false);
    EXPECT_EQ(Flagi(*k), Wszystkie) << "a failed read keeps the shop's hands off";
    // The day counts fall to 0 and do not keep the 7. The commands object behaves differently:
    // after a failed read it keeps its last reading.
    EXPECT_EQ(k->IlDniDostK(), 0);
    // The next reload tries again.
    k->Wczytaj();
    EXPECT_EQ(Flagi(*k), Zadne);
    EXPECT_EQ(k->IlDniDostK(), 7);
}

// Values a lock cannot be read from: words, an empty text, forms of other languages, a number past `int`.
const char* const Nieczytelne[] = {"tak", "T",    "true", "yes",  "on",     "abc", "0x1",
                                   "1e3", "",     "2147483648",   "0.5",    "0,9", "-0.4", "0.0001"};

// What the run log was told while a test ran.
struct LiniaDziennika {
    explicit LiniaDziennika(TQORBazaDanych& baza)
    {
        // The handler holds the address of this object, so the object must stay in place for as
        // long as log lines arrive through it.
        baza.UstawObslugeLogu([this](const QString& tekst) { Linie.append(tekst); });
    }
    bool Mowi(const QString& klucz, const QString& wartosc) const
    {
        for (const QString& l : Linie)
            if (l.contains(klucz) && l.contains(u'"' + wartosc + u'"'))
                return true;
        return false;
    }
    QStringList Linie;
};

// A lock or a permission that holds no whole number is no answer: it stays as a failed read leaves it, and
// the run log names the key and what it held. Every key of both groups that restricts the shop.
TEST_P(KontrolaCentralna, NieczytelnaWartoscZostawiaOgraniczenie)
{
    // Declared before the module, so it is destroyed after it and can still take lines the module
    // causes.
    LiniaDziennika dziennik(Baza());
    auto wykazy = Utworz();
    TQORKontrolaCentralna* k = wykazy->PodajKontroleCentralna();
    const char* const flagi[] = {"ZarzDostK", "ZarzOdbK", "ZarzTowK", "ZarzUzytK", "ZarzZrDostK"};
    // With all five flags readable and off, the one spoiled in a round is the only one that may
    // come out as on.
    for (const char* f : flagi)
        ZapiszKontrole(QLatin1String(f), QStringLiteral("0"));
    for (const char* w : Nieczytelne) {
        // The exchange's switch: an unreadable one keeps the exchange, and so head office's locks, on.
        ZapiszKontrole(QStringLiteral("WymianaZCentrala"), QLatin1String(w));
        wykazy->WczytajWszystkieGrupy();
        // In the first round the exchange has never been on, so the unreadable value itself
        // switches it on and does not merely preserve an earlier state.
        EXPECT_TRUE(k->CzyWymianaZCentrala()) << "WymianaZCentrala=" << w;
        EXPECT_TRUE(dziennik.Mowi(QStringLiteral("WymianaZCentrala"), QLatin1String(w))) << w;
        // Spoils one flag at a time. With i at 2 only ZarzTowK holds the unreadable text, and the
        // expected list is {false, false, true, false, false}.
        for (size_t i = 0; i < std::size(flagi); ++i) {
            ZapiszKontrole(QLatin1String(flagi[i]), QLatin1String(w));
            k->Wczytaj();
            std::vector<bool> oczekiwane(5, false);
            oczekiwane[i] = true;
            EXPECT_EQ(Flagi(*k), oczekiwane) << flagi[i] << "=" << w;
            EXPECT_TRUE(dziennik.Mowi(QLatin1String(flagi[i]), QLatin1String(w))) << flagi[i] << "=" << w;
            // Back to a readable 0, or this flag would still be on when the next one is checked.
            ZapiszKontrole(QLatin1String(flagi[i]), QStringLiteral("0"));
        }
    }
    // Nor is a number written with a fraction, though it reads as one elsewhere: the exchange stays on.
    ZapiszKontrole(QStringLiteral("WymianaZCentrala"), QStringLiteral("1.0"));
    wykazy->WczytajWszystkieGrupy();
    EXPECT_TRUE(k->CzyWymianaZCentrala());
    // A plain 0 still switches the exchange off, so the state above came from the values and was
    // not stuck.
    ZapiszKontrole(QStringLiteral("WymianaZCentrala"), QStringLiteral("0"));
    wykazy->WczytajWszystkieGrupy();
    EXPECT_FALSE(k->CzyWymianaZCentrala());

    using P = TQORPoleceniaCentraliDlaSklepu;
    // Each row pairs a key with its field and the value that restricts the shop. A new command
    // that restricts the shop belongs here as well.
    const struct {
        const char* Klucz;
        // A pointer to the member lets one loop check every field through the same object.
        bool P::*Pole;
        // The value an unreadable row must give: true for a lock or an imposition, false for a
        // permission such as WolnoDodawacKodyEAN.
        bool Zamknieta;
    } polecenia[] = {
        {"NaliczaniePktLojWCentrali", &P::NaliczaniePktLojWCentrali, true},
        {"HZCPromocjaWSklepieZnosiBlokadeCenSp", &P::HZCPromocjaWSklepieZnosiBlokadeCenSp, false},
        {"BlokadaWzorcowPrzesuniec", &P::BlokadaWzorcowPrzesuniec, true},
        {"BlokadaWzorcowReceptur", &P::BlokadaWzorcowReceptur, true},
        {"BlokadaWzorcowZbiorczychReceptur", &P::BlokadaWzorcowZbiorczychReceptur, true},
        {"DokPrzesunieciaTylkoWzorce", &P::DokPrzesunieciaTylkoWzorce, true},
        {"StaleTekstyDokZCentrali", &P::StaleTekstyDokZCentrali, true},
        {"WolnoDodawacKodyEAN", &P::WolnoDodawacKodyEAN, false},
        {"WolnoDodawacKodyWazone", &P::WolnoDodawacKodyWazone, false},
        {"WolnoDodawacKodyInne", &P::WolnoDodawacKodyInne, false},
        {"NarzucacSklepomBlokadeWydrukuEtykiet", &P::NarzucacSklepomBlokadeWydrukuEtykiet, true},
        {"NarzucacSklepomStraty", &P::NarzucacSklepomStraty, true},
        {"NarzucacSklepomZapasGenZamAsort", &P::NarzucacSklepomZapasGenZamAsort, true},
        {"NarzucacUzytkownikowNaSklepy", &P::NarzucacUzytkownikowNaSklepy, true},
        {"NarzucacRoleUzytkownikow", &P::NarzucacRoleUzytkownikow, true},
        {"NarzucacRoleKasjerow", &P::NarzucacRoleKasjerow, true},
        {"NarzucacSklepomKontroleStatusuDoZam", &P::NarzucacSklepomKontroleStatusuDoZam, true},
        {"NarzucacSklepomJednostkiMiary", &P::NarzucacSklepomJednostkiMiary, true},
        {"NarzucacBankiIKontaBankowe", &P::NarzucacBankiIKontaBankowe, true},
        {"NarzucacDefinicjeKodow", &P::NarzucacDefinicjeKodow, true},
        {"NarzucacFlagiKrajow", &P::NarzucacFlagiKrajow, true},
    };
    // One object serves all rounds, so each load starts from the result of the previous one.
    P p(wykazy.get());
    for (const auto& c : polecenia)
        for (const char* w : Nieczytelne) {
            ZapiszPolecenie(QLatin1String(c.Klucz), QLatin1String(w));
            p.Wczytaj();
            EXPECT_EQ(p.*c.Pole, c.Zamknieta) << c.Klucz << "=" << w;
            EXPECT_TRUE(dziennik.Mowi(QLatin1String(c.Klucz), QLatin1String(w))) << c.Klucz << "=" << w;
            // A readable value is still the shop's to have.
            ZapiszPolecenie(QLatin1String(c.Klucz), c.Zamknieta ? QStringLiteral("0") : QStringLiteral("1"));
            p.Wczytaj();
            // Leaves the field at the opposite of the restrictive value. The next unreadable text
            // therefore has to change it back and cannot pass by leaving it untouched.
            EXPECT_EQ(p.*c.Pole, !c.Zamknieta) << c.Klucz;
        }

    // Users assigned to warehouses: an unreadable setting keeps a user to his own.
    for (const char* w : Nieczytelne) {
        Zapisz(QStringLiteral("Wykazy"), QStringLiteral("PrzydzialUzytkownikowDoMagazynow"), QLatin1String(w));
        // This setting belongs to the module and not to the two groups above, so it takes a full
        // reload.
        wykazy->WczytajWszystkieGrupy();
        EXPECT_TRUE(wykazy->CzyPrzydzialUzytkownikowDoMagazynow()) << w;
        EXPECT_TRUE(dziennik.Mowi(QStringLiteral("PrzydzialUzytkownikowDoMagazynow"), QLatin1String(w))) << w;
    }
    Zapisz(QStringLiteral("Wykazy"), QStringLiteral("PrzydzialUzytkownikowDoMagazynow"), QStringLiteral("0"));
    wykazy->WczytajWszystkieGrupy();
    EXPECT_FALSE(wykazy->CzyPrzydzialUzytkownikowDoMagazynow());
}

TEST(ZnacznikiCentrali, KCStatus)
{
    const TDateTime dzien = TDateTime::EncodeDate(2023, 5, 17);
    const struct {
        // Only the sign counts: 5 is written as O, -3 as Z and 0 as D.
        int Status;
        bool Z, W, K;
        QString Tekst;
    } zapisy[] = {
        {5, true, false, true, QStringLiteral("O;20230517;C;N;C")},
        {-3, false, true, false, QStringLiteral("Z;20230517;L;T;L")},
        {0, false, false, false, QStringLiteral("D;20230517;L;N;L")},
    };
    for (const auto& z : zapisy) {
        // Three quarters of a day are added to show that the time does not reach the text. The
        // fields are the status letter, the day, C or L, T or N, and C or L again.
        const QString tekst = ZlozKCStatus(z.Status, z.Z, z.W, z.K, dzien + 0.75);
        EXPECT_EQ(tekst, z.Tekst);
        // 9 is no valid result, so an output that was never written shows up.
        int status = 9;
        TDateTime data;
        bool zc = false, zw = false, kc = false;
        RozlozKCStatus(tekst, status, data, zc, zw, kc);
        // The size of the number is lost on the way: 5 comes back as 1 and -3 as -1.
        EXPECT_EQ(status, z.Status < 0 ? -1 : (z.Status > 0 ? 1 : 0));
        EXPECT_EQ(data, dzien) << "the day only";
        EXPECT_EQ((std::vector<bool>{zc, zw, kc}), (std::vector<bool>{z.Z, z.W, z.K}));
    }

    // Damaged and short texts must still fill every output. Lower case, spaces around a field and
    // a surplus sixth field are accepted; an unknown letter reads as 0, an unreadable day as the
    // zero date and a missing field as false.
    const struct {
        QString Tekst;
        int Status;
        TDateTime Data;
        bool Z, W, K;
    } odczyty[] = {
        {QString(), 0, TDateTime(), false, false, false},
        {QStringLiteral("O"), 1, TDateTime(), false, false, false},
        {QStringLiteral("z; 20230517 ;c;t;c;nadmiar"), -1, dzien, true, true, true},
        {QStringLiteral("X;bzdura;L;N;L"), 0, TDateTime(), false, false, false},
        {QStringLiteral(";;C"), 0, TDateTime(), true, false, false},
    };
    for (const auto& o : odczyty) {
        int status = 9;
        // The outputs start with values no row expects from a missing field, so each default has
        // to be really written.
        TDateTime data = dzien + 1;
        bool zc = true, zw = true, kc = true;
        RozlozKCStatus(o.Tekst, status, data, zc, zw, kc);
        EXPECT_EQ(status, o.Status) << o.Tekst.toStdString();
        EXPECT_EQ(data, o.Data) << o.Tekst.toStdString();
        EXPECT_EQ((std::vector<bool>{zc, zw, kc}), (std::vector<bool>{o.Z, o.W, o.K})) << o.Tekst.toStdString();
    }
}

TEST(ZnacznikiCentrali, KCCenySp)
{
    // The arguments and the text differ in order: both flags come early in the call, but in the
    // text they are the fifth and seventh fields. Fractions are written as percentages with two
    // decimals, so 0.125 becomes 12.50 and 0.4 becomes 40.00.
    const QString tekst = ZlozKCCenySp(2, true, false, 12.3456, 0.125, 0.4, 0.25);
    EXPECT_EQ(tekst, QStringLiteral("2;12.3456;12.50;40.00;T;25.00;N"));
    int stan = 0;
    double kwota = 0, min = 0, max = 0, marza = 0;
    // Both flags start opposite to what the text holds, so neither can pass without being read.
    bool b1 = false, b2 = true;
    RozlozKCCenySp(tekst, stan, kwota, min, max, b1, marza, b2);
    EXPECT_EQ(stan, 2);
    EXPECT_DOUBLE_EQ(kwota, 12.3456);
    EXPECT_DOUBLE_EQ(min, 0.125);
    EXPECT_DOUBLE_EQ(max, 0.4);
    EXPECT_DOUBLE_EQ(marza, 0.25);
    EXPECT_TRUE(b1);
    EXPECT_FALSE(b2);

    // A text with too few fields gives state -1 even if its first field is a number, yet the
    // fields present are still read: "1;0;10" gives a minimum of 0.1. With all seven fields the
    // state 3 stands and the unreadable amounts become 0.
    const struct {
        QString Tekst;
        int Stan;
        double Min;
        bool B1, B2;
    } odczyty[] = {
        {QStringLiteral("1;0;10"), -1, 0.1, false, false},
        {QStringLiteral("3;x;y;0;t;0;t"), 3, 0, true, true},
        {QStringLiteral("dwa"), -1, 0, false, false},
        {QString(), -1, 0, false, false},
    };
    for (const auto& o : odczyty) {
        // The variables still hold the results of the previous text, so a parser that skips a
        // missing field would leave an old value behind.
        RozlozKCCenySp(o.Tekst, stan, kwota, min, max, b1, marza, b2);
        EXPECT_EQ(stan, o.Stan) << o.Tekst.toStdString();
        EXPECT_DOUBLE_EQ(min, o.Min) << o.Tekst.toStdString();
        EXPECT_EQ(kwota, 0.0);
        EXPECT_EQ(b1, o.B1);
        EXPECT_EQ(b2, o.B2);
    }
}

TEST_P(KontrolaCentralna, PoleceniaZCentraliZWartosciamiDomyslnymiIZakresami)
{
    auto wykazy = Utworz();
    TQORPoleceniaCentraliDlaSklepu p(wykazy.get());
    // After construction seven flags stand false that read true for a missing key.
    EXPECT_TRUE(p.EksportPelny);
    EXPECT_FALSE(p.NarzucacSklepomStraty);
    EXPECT_FALSE(p.BlokadaWzorcowReceptur);
    EXPECT_TRUE(p.NarzucacSklepomKontroleStatusuDoZam);

    // The group is still empty, so this load shows the values for missing keys, which differ from
    // those after construction.
    p.Wczytaj();
    // Flags that are on when their key is missing. The 13 in the comparison has to match the
    // number of entries here.
    const std::vector<bool> brakujace{
        p.EksportPelny, p.BlokadaWzorcowPrzesuniec, p.BlokadaWzorcowReceptur, p.BlokadaWzorcowZbiorczychReceptur,
        p.WolnoDodawacKodyEAN, p.WolnoDodawacKodyWazone, p.WolnoDodawacKodyInne, p.ReplikacjaSzablonowMenu,
        p.ReplikacjaTowarowWTrybieZgodnosci, p.NarzucacSklepomBlokadeWydrukuEtykiet, p.NarzucacSklepomStraty,
        p.NarzucacSklepomZapasGenZamAsort, p.NarzucacSklepomKontroleStatusuDoZam};
    EXPECT_EQ(brakujace, std::vector<bool>(13, true));
    EXPECT_FALSE(p.ReplikacjaSzyfrowana);
    EXPECT_FALSE(p.NarzucacFlagiKrajow);
    EXPECT_EQ(p.ReplikacjaParagonow, 0);

    // Numbers out of range are not all treated alike. ReplikacjaParagonow falls back to 0 for 3,
    // while NarzucacWymuszanieZmianyHaslaUz is held at its limit, so 12000 gives 9999. Values
    // within the range, such as 2, show that the limits do not cut too early.
    const struct {
        const char* Klucz;
        const char* Wartosc;
        int TQORPoleceniaCentraliDlaSklepu::*Pole;
        int Wynik;
    } liczby[] = {
        {"ReplikacjaParagonow", "3", &TQORPoleceniaCentraliDlaSklepu::ReplikacjaParagonow, 0},
        {"ReplikacjaParagonow", "2", &TQORPoleceniaCentraliDlaSklepu::ReplikacjaParagonow, 2},
        {"JakaBlokadaMarzy", "5", &TQORPoleceniaCentraliDlaSklepu::JakaBlokadaMarzy, 1},
        {"JakaBlokadaMarzy", "-2", &TQORPoleceniaCentraliDlaSklepu::JakaBlokadaMarzy, 0},
        {"NarzucacWymuszanieZmianyHaslaUz", "12000", &TQORPoleceniaCentraliDlaSklepu::NarzucacWymuszanieZmianyHaslaUz,
         9999},
        {"NarzucacSklepomUzycieZapasuZAsort", "3",
         &TQORPoleceniaCentraliDlaSklepu::NarzucacSklepomUzycieZapasuZAsort, 0},
        {"NarzucacSklepomUzycieZapasuZAsort", "2",
         &TQORPoleceniaCentraliDlaSklepu::NarzucacSklepomUzycieZapasuZAsort, 2},
        {"NarzucacSklepomCzasAlarmuReplikacji", "-1",
         &TQORPoleceniaCentraliDlaSklepu::NarzucacSklepomCzasAlarmuReplikacji, 0},
        {"StaleTekstyDokParamZCentrali", "2", &TQORPoleceniaCentraliDlaSklepu::StaleTekstyDokParamZCentrali, 2},
    };
    for (const auto& l : liczby) {
        ZapiszPolecenie(QLatin1String(l.Klucz), QLatin1String(l.Wartosc));
        p.Wczytaj();
        EXPECT_EQ(p.*l.Pole, l.Wynik) << l.Klucz << "=" << l.Wartosc;
    }

    // A stored 0 must win over the true that a missing key would give.
    ZapiszPolecenie(QStringLiteral("EksportPelny"), QStringLiteral("0"));
    ZapiszPolecenie(QStringLiteral("NarzucacFlagiKrajow"), QStringLiteral("7"));
    // The spaces around the text are expected to be gone after the load.
    ZapiszPolecenie(QStringLiteral("SpecjalneBlokadyWSklepie"), QStringLiteral("  NWTW  "));
    ZapiszPolecenie(QStringLiteral("MarginesProcBlokCenyZak"), QStringLiteral("0.05"));
    ZapiszPolecenie(QStringLiteral("OstatniImportZCentrali"), QStringLiteral("20240102030405"));
    p.Wczytaj();
    EXPECT_FALSE(p.EksportPelny);
    EXPECT_TRUE(p.NarzucacFlagiKrajow);
    EXPECT_EQ(p.SpecjalneBlokadyWSklepie, QStringLiteral("NWTW"));
    EXPECT_DOUBLE_EQ(p.MarginesProcBlokCenyZak, 0.05);
    // Compares the day alone; the time stored with it is not checked here.
    EXPECT_EQ(TdtTools::Date(p.OstatniImportZCentrali), TDateTime::EncodeDate(2024, 1, 2));

    // Never cached: a second load on the same object sees the rows as they are now, and a failed one
    // leaves the last whole reading.
    Usun(QStringLiteral("PoleceniaZCentrali"), QStringLiteral("EksportPelny"));
    UkryjKonfig(true);
    EXPECT_ANY_THROW(p.Wczytaj());
    UkryjKonfig(false);
    // The row is already deleted, so a default taken during the failed read would show as true.
    // False proves that the previous reading was left whole.
    EXPECT_FALSE(p.EksportPelny);
    EXPECT_EQ(p.SpecjalneBlokadyWSklepie, QStringLiteral("NWTW"));
    p.Wczytaj();
    EXPECT_TRUE(p.EksportPelny);
}

TEST_P(KontrolaCentralna, StaleTekstySklepuZPolecenCentrali)
{
    // Together with the shop number on the next line this makes the database a shop of a network,
    // and only then do the commands apply. Both are in place before the module is created.
    UstawieniaInstalacji u({{QStringLiteral("Instalacja/LiczbaSklepowSieci"), 5}});
    Zapisz(QStringLiteral("Firma"), QStringLiteral("NrSklepu"), QStringLiteral("2"));
    Zapisz(QStringLiteral("Inne"), QStringLiteral("TekstyDodatkowe"), QStringLiteral("2"));
    auto wykazy = Utworz();
    wykazy->WczytajWszystkieGrupy();
    TMCfgParam* p = wykazy->PodajParametr(610);
    // Without a command the shop's own stored 2 counts.
    EXPECT_EQ(p->GetAsInteger(), 2);
    ZapiszPolecenie(QStringLiteral("StaleTekstyDokZCentrali"), QStringLiteral("1"));
    ZapiszPolecenie(QStringLiteral("StaleTekstyDokParamZCentrali"), QStringLiteral("1"));
    EXPECT_EQ(p->GetAsInteger(), 1) << "each read asks the commands afresh";
}

TEST_P(KontrolaCentralna, ParametryNarzucaneSklepowi)
{
    // Both stored values are the opposite of what the shop will be given for a missing command, so
    // an override cannot be mistaken for the stored value.
    Zapisz(QStringLiteral("Wykazy"), QStringLiteral("StratyMiesaWgSprzedazy"), QStringLiteral("0"));
    Zapisz(QStringLiteral("Firma"), QStringLiteral("NaliczaniePktLojWCentrali"), QStringLiteral("1"));
    {
        // Not a shop: what is stored counts.
        auto wykazy = Utworz();
        wykazy->WczytajWszystkieGrupy();
        EXPECT_EQ(wykazy->PodajParametr(79)->GetAsInteger(), 0);
        EXPECT_EQ(wykazy->PodajParametr(399)->GetAsInteger(), 1);
    }
    UstawieniaInstalacji u({{QStringLiteral("Instalacja/LiczbaSklepowSieci"), 5}});
    Zapisz(QStringLiteral("Firma"), QStringLiteral("NrSklepu"), QStringLiteral("2"));
    auto wykazy = Utworz();
    wykazy->WczytajWszystkieGrupy();
    TMCfgParam* straty = wykazy->PodajParametr(79);
    TMCfgParam* punkty = wykazy->PodajParametr(399);
    // A missing command imposes the losses; loyalty points follow head office, which does not compute them.
    EXPECT_EQ(straty->GetAsInteger(), 1);
    // Here the missing command reads as false, so the stored 1 is overridden the other way.
    EXPECT_EQ(punkty->GetAsInteger(), 0);
    ZapisKomunikatow komunikaty;
    // The choice is refused with a message and the imposed value stays.
    straty->SetText(QString(), 0);
    EXPECT_EQ(straty->GetValue(), QStringLiteral("1"));
    punkty->SetText(QString(), 1);
    EXPECT_EQ(punkty->GetValue(), QStringLiteral("0"));
    // Both refusals must have been recorded before the list is indexed.
    ASSERT_EQ(komunikaty.Komunikaty.size(), 2u);
    EXPECT_EQ(komunikaty.Komunikaty[0], QStringLiteral("Blokada dla sklepu w sieci|Centrala narzuca wartość tego "
                                                       "parametru|64"));
    EXPECT_EQ(komunikaty.Komunikaty[1],
              QStringLiteral("UWAGA!|Parametr: Naliczanie punktów lojalnościowych w centrali jest ustawiany w "
                             "centrali i narzucany w trakcie replikacji.\nNie można go ustawiać na sklepie.|48"));

    // Every read asks the commands again.
    ZapiszPolecenie(QStringLiteral("NarzucacSklepomStraty"), QStringLiteral("0"));
    ZapiszPolecenie(QStringLiteral("NaliczaniePktLojWCentrali"), QStringLiteral("1"));
    // With the imposition lifted, the parameter's own value counts again, so it is set before it
    // is read.
    straty->SetValue(QStringLiteral("0"));
    EXPECT_EQ(straty->GetAsInteger(), 0);
    // The module was not reloaded after the command was written, so the new 1 comes from the read
    // itself.
    EXPECT_EQ(punkty->GetAsInteger(), 1);
}

} // namespace
