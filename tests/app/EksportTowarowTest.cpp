/*
 * Runs the goods export against a seeded database and checks the tab-separated file it gives, both
 * as whole bytes and field by field. A test seeds rows with Zasiej, or with Slowniki and Nowy,
 * sets opcje and the default locale, calls Eksportuj, and then inspects the raw bytes or has
 * Odczytaj split them into fields keyed by goods name. The default locale is process-wide state
 * that decides the decimal separator, so TearDown puts it back. Slowniki must run before Nowy,
 * which uses the keys it stores. Other tests cover in-place number writing, failed runs,
 * characters the code page lacks and reading in batches.
 */
#include "app/engine/KodowanieTekstu.h"
#include "app/engine/OdczytTowarowPartiami.h"
#include "app/engine/PlikWlasny.h"
#include "app/ui/LProgressView.h"
#include "contractors/DmQORKontrahent.h"
#include "goods/DmQORTowar.h"
#include "platform/korvel/DateTime.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MSqlKursor.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/app/SilnikBazy.h"

#include <QLocale>
#include <QRegularExpression>
#include <csignal>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <vector>

#include <sys/resource.h>

using namespace Qt::StringLiterals;

namespace
{

// The parse result is dereferenced at once, so the text has to be a valid amount, written with a
// decimal point whatever the current locale is.
Currency C(const char* tekst)
{
    return *Currency::FromString(QString::fromLatin1(tekst));
}

class EksportTowarow : public SilnikBazy
{
protected:
    void TearDown() override
    {
        // The tests switch the process-wide default locale, so it is put back before the base
        // class tears down; otherwise the next test would format its numbers with the separator
        // left here.
        QLocale::setDefault(FLocale);
        SilnikBazy::TearDown();
    }

    // Gives an unsaved item holding the fields the tests have in common; the caller adds its own
    // and calls Zapisz. The rate 2300 is 23 percent in hundredths: the price 10 set here is
    // expected as 12.3 gross in the golden test.
    TDmQORWDBase::TModul<TDmQORTowar> Nowy(const QString& kod, const QString& nazwa)
    {
        auto t = TDmQORWDBase::Utworz<TDmQORTowar>(nullptr, &Wykazy());
        t->UstawKod(kod);
        t->UstawNazwe(nazwa);
        // The short name is the first ten characters of the name; Zasiej replaces it for the full
        // item.
        t->UstawSkrot(nazwa.left(10));
        t->UstawAsId(FAsortyment);
        t->UstawJMId(FJednostka);
        t->UstawStawke(2300);
        t->UstawCeneDet(Currency::FromInt(10));
        return t;
    }

    // Inserts one unit and one assortment and keeps their keys for Nowy. Until this has run both
    // keys are -1.
    void Slowniki()
    {
        FJednostka = Wstaw(u"JM"_s, {{u"Nazwa"_s, u"szt."_s}, {u"Precyzja"_s, 0}});
        FAsortyment = Wstaw(u"Asort"_s, {{u"Nazwa"_s, u"Pieczywo"_s}});
    }

    // A full goods item, a bare deleted one and one of rate 0, with two
    // warehouses, a category of two parameters, a producer and suppliers.
    void Zasiej()
    {
        Slowniki();
        // The order of the two inserts matters: the expected stock fields call this warehouse 1
        // and the next one 2, as in "(1|20,5),(2|0,0)".
        const int glowny = Wstaw(u"Magazyn"_s, {{u"Nazwa"_s, u"Główny"_s}});
        Wstaw(u"Magazyn"_s, {{u"Nazwa"_s, u"Sklep"_s}});
        const int kategoria = Wstaw(u"Kategoria"_s, {{u"Nazwa"_s, u"Obuwie"_s}});
        const int rozmiar =
            Wstaw(u"Parametr"_s,
                  {{u"Nazwa"_s, u"Rozmiar"_s}, {u"TypPar"_s, 1}, {u"WartMin"_s, 30}, {u"WartMax"_s, 50}});
        const int kolor = Wstaw(u"Parametr"_s, {{u"Nazwa"_s, u"Kolor"_s}, {u"TypPar"_s, 0}});
        // The stored value is ten times the list position (0, 10, 20), so a mix-up of the two
        // would show. The goods item gets 20, the third text, which the file gives as 3, counted
        // from 1.
        int nr = 0;
        for (const QString& tekst : {u"czarny"_s, u"brązowy"_s, u"biały"_s}) {
            Wstaw(u"ParWartosc"_s,
                  {{u"ParId"_s, kolor},
                   {u"Wartosc"_s, nr * 10},
                   {u"KolejnoscListy"_s, nr},
                   {u"Tekst"_s, tekst}},
                  false);
            ++nr;
        }
        Wstaw(u"KatParam"_s, {{u"KatId"_s, kategoria}, {u"ParId"_s, rozmiar}, {u"Kolejnosc"_s, 0}}, false);
        Wstaw(u"KatParam"_s, {{u"KatId"_s, kategoria}, {u"ParId"_s, kolor}, {u"Kolejnosc"_s, 1}}, false);
        // Saves a supplier and returns its key. The number may be empty, which the third
        // contractor uses to show that a supplier without one is left out of the field.
        auto kontrahent = [&](const QString& nazwa, const QString& nip) {
            auto k = TDmQORWDBase::Utworz<TDmQORKontrahent>(nullptr, &Wykazy());
            k->UstawNazwa(nazwa);
            k->UstawNIP(nip);
            k->UstawDostawca(true);
            k->UstawAktywny(true);
            return k->Zapisz();
        };
        const int producent = kontrahent(u"Piekarnia"_s, u"526-10-40-828"_s);
        const int dostawca = kontrahent(u"Hurtownia"_s, u"111-22-33-444"_s);
        const int bezNip = kontrahent(u"Bez NIP"_s, QString());

        auto t = Nowy(u"5900000000017"_s, u"Chleb żytni"_s);
        t->UstawSkrot(u"CHLEB ZYT"_s);
        t->UstawIndeks1(u"SWW 1"_s);
        t->UstawIndeks2(u"10.71"_s);
        for (int i = 1; i <= 4; ++i)
            t->UstawOpis(i, u"Opis %1"_s.arg(i));
        // The CR LF pair has to come out as a single "##EOL##", since a raw line end would cut the
        // record in two.
        t->UstawNotatki(u"a\r\nb"_s);
        t->UstawIleWZgrzewce(Currency::FromInt(12));
        t->UstawIleWCalosci(C("0.5"));
        t->UstawTermWazn(7);
        t->UstawPrefPLU(3);
        // Stored as a fraction and written as a percentage: 0.25 is expected as 25 in field 15.
        t->UstawMarze(C("0.25"));
        t->UstawCeneEw(Currency::FromInt(8));
        t->UstawCeneHurt(C("9.5"));
        t->UstawCeneNoc(Currency::FromInt(11));
        // Chosen to need rounding: 12.345 * 1.23 = 15.18435, which the file has to give as 15.18.
        t->UstawCeneDod(C("12.345"));
        t->UstawKatId(kategoria);
        t->UstawProducenta(producent);
        // Added out of order on purpose: the field is expected sorted, "(2|5)".
        t->DodajNrDrukarki(5);
        t->DodajNrDrukarki(2);
        t->UstawZdjecie(u"chleb.jpg"_s);
        t->UstawKodNaZamowieniach(u"CH-1"_s);
        t->UstawRabatNaKasach(C("0.05"));
        t->UstawUwagiDoDostaw(u"rano\r\nwieczorem"_s);
        t->UstawWage(500);
        t->UstawStatusZam(3);
        t->UstawKodCN(u"19059080"_s);
        t->UstawAtrybutyGastro(u"wege\r\nbez glutenu"_s);
        // Half a unit in the third decimal place: 1.235 has to be written as 1.24.
        t->UstawKosztTransportu(C("1.235"));
        t->UstawNowoscOd(TDateTime::EncodeDate(2026, 3, 5));
        t->UstawNowoscPrzez(14);
        t->UstawPodlegaMPP(true);
        t->UstawGrupeGTU(u"GTU_01"_s);
        t->UstawWysylacNaSklepInternetowy(true);
        const int k = t->DodajKodDod(u"2000000000015"_s, u"Chleb kr"_s);
        t->UstawPrefPLUKoduDod(k, 4, false);
        // The file gives the whole part, so 6.9 is written as 6 and not rounded up to 7.
        t->UstawIleWKodzie(k, false, C("6.9"));
        const int inny = t->DodajKodDod(u"123"_s, u"Inny"_s);
        // The default entry is the first one added; the marker counts extra codes from 1.
        t->DodajSubsys(u"EAN"_s);
        t->DodajSubsys(u"ALT"_s);
        // The first extra code gets the second entry and the second code the default one. The
        // marker in front of the field is therefore 2, the position of the code that carries the
        // default entry.
        t->UstawSubsysKoduDod(k, u"ALT"_s);
        t->UstawSubsysKoduDod(inny, u"EAN"_s);
        t->UstawAkcyzowy(2);
        // The groups are inserted and attached in one step; DodajAkcyze returns the index under
        // which PodajAkcyze finds the new item.
        for (const auto& [kod, nazwa] : {std::pair{u"300"_s, u"Piwo"_s}, std::pair{u"400"_s, u"Wino"_s}}) {
            const int a = t->DodajAkcyze(Wstaw(u"GrupaAkcyzowa"_s, {{u"Kod"_s, kod}, {u"Nazwa"_s, nazwa}}));
            t->PodajAkcyze(a)->UstawIleAkcJM(2);
            t->PodajAkcyze(a)->UstawSklad(0.78);
        }
        // Index 1 is the second item, as the index counts from 0. It keeps this code of its own,
        // while the first item, which has none, is written with the goods' code 19059080.
        t->PodajAkcyze(1)->UstawKodCN(u"22042"_s);
        // The higher kind is set first, so the expected choice of kind 2 cannot come from the
        // order of the calls.
        t->UstawNormeStrat(5, false, 0.1);
        t->UstawNormeStrat(2, true, 0.055);
        const int id = t->Zapisz();
        // The parameter values are set on the item as read back after its first save, which stored
        // its category; the second save writes them.
        t->Wczytaj(id);
        t->UstawWartoscParametru(rozmiar, 42);
        t->UstawWartoscParametru(kolor, 20);
        t->Zapisz();
        // The save gave the goods a stock row in every warehouse.
        Baza().ExecSQL(u"update Istw set StanMag = 20.5, BlokadaMag = 2, StanMin = 5, StanMax = 50 "
                       "where MagId = :Mag and TowId = :Tow"_s,
                       {{u"Mag"_s, glowny}, {u"Tow"_s, id}});
        // Both contractors are suppliers of the item, but just the one with a tax number appears
        // in field 34.
        for (const int kontr : {dostawca, bezNip})
            Wstaw(u"Dostawca"_s, {{u"KontrId"_s, kontr}, {u"TowId"_s, id}}, false);
        Wstaw(u"Notatki"_s, {{u"TowId"_s, id}, {u"Kolejnosc"_s, 135}, {u"Tekst"_s, u"Chleb w sklepie"_s}},
              false);
        // The parts of this note are spread over fields 62 to 67. The second, 250.0000, goes to
        // field 62 and the fourth, 2, to field 64. The last two change places: 3.0000 is expected
        // in field 66 and 0.1000 in field 67.
        Wstaw(u"Notatki"_s,
              {{u"TowId"_s, id},
               {u"Kolejnosc"_s, 33},
               {u"Tekst"_s, u"0;250.0000;0.5000;2;1.5000;0.1000;3.0000"_s}},
              false);

        auto usuniety = Nowy(u"5900000000024"_s, u"Bułka"_s);
        // The rate -1 marks exempt goods, so the price 10 must come out as 10 even when gross
        // prices are asked for.
        usuniety->UstawStawke(-1);
        // Clearing this flag is what makes the item count as deleted in the status test.
        usuniety->UstawAktywny(false);
        usuniety->Zapisz();
        auto zerowa = Nowy(u"5900000000031"_s, u"Woda"_s);
        zerowa->UstawStawke(0);
        zerowa->UstawCeneDet(C("1.99"));
        // An extra code without any subsystem entry: the marker in front becomes -1 and the
        // subsystem part stays empty, "-1;(777||W|".
        zerowa->DodajKodDod(u"777"_s, u"W"_s);
        zerowa->Zapisz();
    }

    // Fixes the record kind to goods, so that the tests pass just a place for the error text when
    // they expect the run to fail.
    QByteArray Eksportuj(QString* blad = nullptr)
    {
        return SilnikBazy::Eksportuj(TQorAktual::RekordTowaru, blad);
    }

    // The data lines by goods name.
    std::map<QString, QStringList> Odczytaj(const QByteArray& plik)
    {
        // Being keyed by name, the map keeps one line per name and iterates in name order, not in
        // file order. The goods of a test therefore need distinct names.
        std::map<QString, QStringList> linie;
        for (QStringList& pola : SilnikBazy::Odczytaj(plik, TQorAktual::RekordTowaru))
            linie[pola[1]] = pola;
        return linie;
    }

    // Taken when the fixture is built, before the test body runs, so it holds the default locale
    // as it was before the test changed it.
    QLocale FLocale;
    int FJednostka = -1;
    int FAsortyment = -1;
};

// Amounts and whole numbers written straight into a line read as their texts do, under both separators,
// and the line knows which TABs are its own.
TEST(LiniaPliku, NumbersWrittenInPlaceReadAsTheirTexts)
{
    // This test has no fixture to put the default locale back, so it keeps the old one itself and
    // sets it again after the loop.
    const QLocale poprzedni;
    for (const QLocale::Language jezyk : {QLocale::Polish, QLocale::English}) {
        QLocale::setDefault(QLocale(jezyk));
        // The values cover what hand-written digits get wrong most easily: zero, a negative amount
        // whose whole part is 0, trailing zeros to drop or keep, and the largest negative amount
        // whose magnitude still fits 64 bits, hence min() + 1.
        for (const Currency v : {Currency(), C("0.5"), C("-0.0001"), C("1234567.8901"), C("-2.5"), C("10"),
                                 C("0.25"), Currency::FromRaw(std::numeric_limits<int64_t>::min() + 1)}) {
            PlikWlasny::TLinia linia;
            linia.Zacznij();
            linia << PlikWlasny::TReal{v};
            EXPECT_EQ(linia.Tekst(), PlikWlasny::Real(v)) << PlikWlasny::Real(v).toStdString();
            // Real is "%Lf" (the four decimals and two zeros) under the separator rule.
            QString tekst = v.ToString(Currency::Miejsca) + u"00"_s;
            // For 0.5 the text is "0.5000" plus "00", so "0.500000". The call leaves that as it is
            // under a point and makes it "0,5" under a comma.
            PlikWlasny::UstawSeparatorDziesietny(tekst);
            EXPECT_EQ(PlikWlasny::Real(v), tekst);
        }
        // Here min() itself is included: its magnitude does not fit a qint64, so negating it to
        // get at the digits would overflow.
        for (const qint64 v : {qint64(0), qint64(7), qint64(-1), qint64(1234567890123),
                               std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max()}) {
            PlikWlasny::TLinia linia;
            linia.Zacznij();
            linia << PlikWlasny::TLiczba{v};
            EXPECT_EQ(linia.Tekst(), PlikWlasny::Liczba(v));
        }
    }
    QLocale::setDefault(poprzedni);
    PlikWlasny::TLinia linia;
    linia.Zacznij();
    // The first text contains a TAB of its own and the second is empty, so the line holds three
    // TABs of which two are separators.
    linia << u"a\tb"_s << QString() << PlikWlasny::TLiczba{5};
    EXPECT_EQ(linia.Tekst(), u"a\tb\t\t5"_s);
    // In "a\tb\t\t5" the TAB at position 1 is data, while those at 3 and 4 part the fields.
    // Telling them apart is what lets a TAB inside a name be replaced without joining or splitting
    // fields.
    EXPECT_EQ(linia.Separatory(), (std::vector<qsizetype>{3, 4}));
}

// Exports the same seeded data twice, once per separator, so the two files should differ in
// nothing but the way numbers are written. The golden copy guards every byte; the field checks
// after it name the rule behind a value and show which one broke.
TEST_P(EksportTowarow, TheFileMatchesItsGoldenCopyUnderBothSeparators)
{
    Zasiej();
    opcje.JestSklepInternetowy = true;
    // With this option at 1 the sales prices are expected with tax, so 10 becomes 12.3. The batch
    // test leaves it unset and finds the plain price.
    opcje.UstawOpcje(u"ParPoziomCenSprzEksp"_s, u"1"_s);
    for (const auto& [locale, wzor] :
         {std::pair{QLocale(QLocale::Polish, QLocale::Poland), u"towary_przecinek.txt"_s},
          std::pair{QLocale(QLocale::English, QLocale::UnitedStates), u"towary_kropka.txt"_s}}) {
        QLocale::setDefault(locale);
        const QByteArray plik = Eksportuj();
        const QString sciezkaWzoru = QStringLiteral(TRELVO_TEST_DATA "/eksport/") + wzor;
        // With the variable set the golden copy is written from this very run just before it is
        // compared, so that comparison then holds by itself. The field checks below still test the
        // output.
        if (qEnvironmentVariableIsSet("TRELVO_ZAPISZ_WZORY"))
            ZapiszBajty(sciezkaWzoru, plik);
        EXPECT_EQ(plik, CzytajBajty(sciezkaWzoru)) << plik.constData();

        const QList<QByteArray> linie = plik.split('\n');
        // 78 TABs make 79 fields, numbered 0 to 78; the indexes used below are these column
        // numbers.
        EXPECT_EQ(linie.first().count('\t'), 78);
        // Splitting at LF leaves the CR at the end of each line, so one byte is dropped before
        // decoding.
        EXPECT_EQ(TKodowanieTekstu::Dekoduj(linie.first().chopped(1), 0).split(u'\t').at(49),
                  u"Ukryj na Kasix"_s);
        const auto pola = Odczytaj(plik);
        // An assertion, because the lookups by name below throw when a line is missing.
        ASSERT_EQ(pola.size(), 3u);
        const bool przecinek = locale.decimalPoint() == u","_s;
        const QStringList& t = pola.at(u"Chleb żytni"_s);
        EXPECT_EQ(t[10], u"a##EOL##b"_s);
        EXPECT_EQ(t[15], przecinek ? u"25,0"_s : u"25.000000"_s);
        // Net purchase price as stored; gross sales prices to 2 places.
        EXPECT_EQ(t[18], przecinek ? u"8,0"_s : u"8.000000"_s);
        EXPECT_EQ(t[19], przecinek ? u"12,3"_s : u"12.300000"_s);
        EXPECT_EQ(t[22], przecinek ? u"15,18"_s : u"15.180000"_s);
        EXPECT_EQ(t[28], u"2;(2000000000015|ALT|Chleb kr|4|6|1),(123|EAN|Inny|0|1|1)"_s);
        // A numeric parameter gives its value and range, 42 within 30..50. A list parameter gives
        // the position of the chosen text, counted from 1, and then all the texts.
        EXPECT_EQ(t[29], u"Obuwie: Rozmiar(42:30..50),Kolor(3:czarny|brązowy|biały)"_s);
        // Warehouse 2 got no stock in the seed and is still listed, with zero.
        EXPECT_EQ(t[30], przecinek ? u"(1|20,5),(2|0,0)"_s : u"(1|20.500000),(2|0.000000)"_s);
        EXPECT_EQ(t[32], przecinek ? u"(1|50,0),(2|0,0)"_s : u"(1|50.000000),(2|0.000000)"_s);
        EXPECT_EQ(t[33], u"526-10-40-828"_s);
        EXPECT_EQ(t[34], u"(111-22-33-444)"_s);
        EXPECT_EQ(t[38], u"(2|5)"_s);
        EXPECT_EQ(t[39], u"rano##EOL##wieczorem"_s);
        EXPECT_EQ(t[58], u"wege##EOL##bez glutenu"_s);
        EXPECT_EQ(t[59], przecinek ? u"1,24"_s : u"1.240000"_s);
        EXPECT_EQ(t[62], przecinek ? u"250,0"_s : u"250.000000"_s);
        EXPECT_EQ(t[64], u"2"_s);
        EXPECT_EQ(t[66], przecinek ? u"3,0"_s : u"3.000000"_s);
        EXPECT_EQ(t[67], przecinek ? u"0,1"_s : u"0.100000"_s);
        EXPECT_EQ(t[68], u"20260305"_s);
        EXPECT_EQ(t[69], u"14"_s);
        // Order status 3 writes the clearance date even when it is the zero date.
        EXPECT_EQ(t[71], u"18991230"_s);
        EXPECT_EQ(t[72], u"(1|Chleb w sklepie|1)"_s);
        // The first excise item carries the goods' CN code; numbers always with a point.
        EXPECT_EQ(t[56], u"(19059080|2.0000|0.7800|0.0100|Piwo|300),(22042|2.0000|0.7800|0.0100|Wino|400)"_s);
        // Of the kinds 2 and 5 only the lowest.
        EXPECT_EQ(t[73], u"(2|1|5.50)"_s);
        // Two columns repeat the same value, so a change to one has to be carried to the other.
        EXPECT_EQ(t[57], t[23]);
        const QStringList& b = pola.at(u"Bułka"_s);
        // Exempt and rate 0 stay net and unrounded.
        EXPECT_EQ(b[19], przecinek ? u"10,0"_s : u"10.000000"_s);
        EXPECT_EQ(pola.at(u"Woda"_s)[19], przecinek ? u"1,99"_s : u"1.990000"_s);
        // Extra codes without a default code-subsystem entry.
        EXPECT_TRUE(pola.at(u"Woda"_s)[28].startsWith(u"-1;(777||W|"_s));
        EXPECT_EQ(b[24], u"-1"_s);
        EXPECT_EQ(b[38], u"()"_s);
        EXPECT_EQ(b[78], u"0"_s);
        // Fields with nothing to say are empty for the bare item, unlike the printers' field
        // above, which keeps its brackets.
        for (int kod : {28, 29, 33, 34, 56, 68, 71, 73, 74})
            EXPECT_EQ(b[kod], QString()) << kod;
        EXPECT_EQ(b[69], u"-1"_s);
    }
}

// Runs 33 goods through one export, with the remainders of i giving each a different mix of shared
// rows. A value kept from an earlier item would then end up in a line where it does not belong.
TEST_P(EksportTowarow, ManyGoodsSharingTheirDictionariesGiveTheSameFileAsBefore)
{
    // Goods that share categories, parameters, producers, suppliers, excise groups and warehouses, each with
    // its own values: what a run reads once for all must still give every line its own fields.
    Zasiej();
    opcje.JestSklepInternetowy = true;
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    // Zasiej returns no keys, so the shared rows are looked up by the names it gave them.
    const int kategoria = Liczba(u"select KatId from Kategoria where Nazwa = 'Obuwie'"_s);
    const int druga = Wstaw(u"Kategoria"_s, {{u"Nazwa"_s, u"Pusta"_s}});
    const int rozmiar = Liczba(u"select ParId from Parametr where Nazwa = 'Rozmiar'"_s);
    const int kolor = Liczba(u"select ParId from Parametr where Nazwa = 'Kolor'"_s);
    const int piwo = Liczba(u"select GrAkcId from GrupaAkcyzowa where Kod = '300'"_s);
    std::vector<int> kontrahenci;
    for (const QString& nazwa : {u"Piekarnia"_s, u"Hurtownia"_s, u"Bez NIP"_s})
        kontrahenci.push_back(Liczba(u"select KontrId from Kontrahent where Nazwa = :N"_s, {{u"N"_s, nazwa}}));
    for (int i = 0; i < 30; ++i) {
        auto t = Nowy(u"59100000%1"_s.arg(i, 5, 10, QChar(u'0')), u"Towar %1"_s.arg(i));
        // In turn no category, the one with parameters, and one without any, so a parameter list
        // kept from the item before would be noticed.
        t->UstawKatId(i % 3 == 0 ? -1 : i % 3 == 1 ? kategoria : druga);
        // Every fourth item (i = 3, 7, 11...) has no producer; the others go round the three
        // contractors, one of which has no tax number.
        if (i % 4 != 3)
            t->UstawProducenta(kontrahenci[size_t(i % 3)]);
        if (i % 6 == 0)
            t->PodajAkcyze(t->DodajAkcyze(piwo))->UstawSklad(0.05 * i);
        if (i % 5 == 0)
            t->DodajKodDod(u"77%1"_s.arg(i), u"K%1"_s.arg(i));
        t->UstawCeneDet(Currency::FromInt(i + 1));
        const int id = t->Zapisz();
        // Just the goods of the category with parameters get values. The size grows with i, 31 for
        // i = 1 and 58 for i = 28, so later ones pass the upper bound of 50. The colour is 10 for
        // them all, since i % 3 is 1 here.
        if (i % 3 == 1) {
            t->Wczytaj(id);
            t->UstawWartoscParametru(rozmiar, 30 + i);
            t->UstawWartoscParametru(kolor, (i % 3) * 10);
            t->Zapisz();
        }
        // Even i gets the first and third contractor as suppliers, odd i the second.
        for (size_t d = 0; d < kontrahenci.size(); ++d)
            if ((i + int(d)) % 2 == 0)
                Wstaw(u"Dostawca"_s, {{u"KontrId"_s, kontrahenci[d]}, {u"TowId"_s, id}}, false);
        if (i % 4 == 0)
            Wstaw(u"Notatki"_s, {{u"TowId"_s, id}, {u"Kolejnosc"_s, 135}, {u"Tekst"_s, u"Opis %1"_s.arg(i)}},
                  false);
        // No warehouse in the condition, so both stock rows of the item get the same figures: i in
        // stock and a maximum of 2 * i.
        Baza().ExecSQL(u"update Istw set StanMag = :Stan, StanMin = 1, StanMax = :Max where TowId = :Tow"_s,
                       {{u"Stan"_s, i}, {u"Max"_s, 2 * i}, {u"Tow"_s, id}});
    }
    const QByteArray plik = Eksportuj();
    const QString sciezkaWzoru = QStringLiteral(TRELVO_TEST_DATA "/eksport/towary_zestaw.txt");
    if (qEnvironmentVariableIsSet("TRELVO_ZAPISZ_WZORY"))
        ZapiszBajty(sciezkaWzoru, plik);
    EXPECT_EQ(plik, CzytajBajty(sciezkaWzoru)) << plik.constData();
    // The header, the 3 seeded goods and the 30 added here, each ended by one LF.
    EXPECT_EQ(plik.count('\n'), 34);
}

TEST_P(EksportTowarow, OptionsBlankTheirFields)
{
    Zasiej();
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    // Each row names an option, the fields it blanks and the text left in them. Prices and margins
    // turn into the fixed text "0.00", with a point even under the Polish locale, while codes and
    // categories become empty.
    const struct {
        const char* klucz;
        std::vector<int> kody;
        const char* wartosc;
    } przypadki[] = {
        {"ParEksportBezCen", {18, 19, 20, 21, 22}, "0.00"},
        {"ParEksportBezMarz", {15, 16, 17}, "0.00"},
        {"ParEksportBezKodow", {0, 28}, ""},
        {"ParEksportBezKategorii", {29}, ""},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.klucz);
        opcje.UstawOpcje(QString::fromLatin1(p.klucz), u"1"_s);
        const QByteArray plik = Eksportuj();
        // Switched off again before the next row, so that each export shows the effect of a single
        // option.
        opcje.UstawOpcje(QString::fromLatin1(p.klucz), u"0"_s);
        const QStringList t = Odczytaj(plik).at(u"Chleb żytni"_s);
        for (int kod : p.kody)
            EXPECT_EQ(t[kod], QString::fromLatin1(p.wartosc)) << kod;
        // The other numbers of the line keep the comma.
        EXPECT_EQ(t[11], u"12,0"_s);
        // Without the online shop link the field stays, empty inside.
        EXPECT_EQ(t[72], u"(||)"_s);
    }
    opcje.UstawOpcje(u"ParEksportBezKodow"_s, u"1"_s);
    // With the code blank a line starts with its first separator, so the TAB comes straight after
    // the CR LF of the line before.
    EXPECT_TRUE(Eksportuj().contains("\r\n\tChleb"));
    // These two work the other way round: it is the value 0 that empties the three stock fields,
    // which other runs fill.
    opcje.UstawOpcje(u"ParEksportStanow"_s, u"0"_s);
    opcje.UstawOpcje(u"ParEksportStanowMinMax"_s, u"0"_s);
    const QStringList t = Odczytaj(Eksportuj()).at(u"Chleb żytni"_s);
    for (int kod : {30, 31, 32})
        EXPECT_EQ(t[kod], QString()) << kod;
}

TEST_P(EksportTowarow, TheStatusChoicePicksTheLines)
{
    Zasiej();
    // Each call runs a fresh export under the options of that moment. The names come back sorted
    // by the map, so the expected lists are in name order.
    auto nazwy = [&] {
        QStringList wynik;
        for (const auto& [nazwa, pola] : Odczytaj(Eksportuj()))
            wynik << nazwa;
        return wynik;
    };
    EXPECT_EQ(nazwy(), (QStringList{u"Bułka"_s, u"Chleb żytni"_s, u"Woda"_s}));
    opcje.RBTowaryAktywneEksp = true;
    EXPECT_EQ(nazwy(), (QStringList{u"Chleb żytni"_s, u"Woda"_s}));
    // The first choice is taken back before the other is made, so that one of the two is set at a
    // time.
    opcje.RBTowaryAktywneEksp = false;
    opcje.RBTowaryUsunieteEksp = true;
    EXPECT_EQ(nazwy(), QStringList{u"Bułka"_s});
}

// The progress view, fed what the run reports, shows the export's step done in full.
TEST_P(EksportTowarow, TheProgressOfTheExportEndsAtAHundredPercent)
{
    Zasiej();
    Eksportuj();
    // The view is built after the run and fed the recorded messages in their order. CheckMessages
    // has to follow before the tree is searched for the step's row.
    TLProgressView widok(nullptr);
    for (const auto& k : obsluga.Komunikaty)
        widok.AddMessage(k.Nr, k.Tekst, k.Stan, k.Wartosc);
    widok.CheckMessages();
    const QList<QTreeWidgetItem*> wiersze = widok.findItems(u"eksport bazy towarów"_s, Qt::MatchExactly);
    ASSERT_EQ(wiersze.size(), 1);
    EXPECT_EQ(wiersze[0]->text(1), u"100%"_s);
}

TEST_P(EksportTowarow, AnEmptyDatabaseGivesTheHeaderAlone)
{
    const QByteArray plik = Eksportuj();
    // An empty list still gives a file: the column names in the Windows code page, parted by TABs
    // and ended by CR LF.
    EXPECT_EQ(plik, TKodowanieTekstu::Koduj(TQorAktual::NaglowkiTowarow().join(u'\t'),
                                            TKodowanieTekstu::StronaWindows) +
                        "\r\n");
}

TEST_P(EksportTowarow, AFailureKeepsTheLinesWrittenAndLogsThePartialLine)
{
    Slowniki();
    Nowy(u"1"_s, u"Pierwszy"_s)->Zapisz();
    Nowy(u"2"_s, u"Drugi"_s)->Zapisz();
    Nowy(u"3"_s, u"Trzeci"_s)->Zapisz();
    // A category that is gone cannot be read when the second line reaches it.
    Baza().ExecSQL(u"update Towar set KatId = 999 where Kod = '2'"_s);
    QString blad;
    const QByteArray plik = Eksportuj(&blad);
    EXPECT_FALSE(blad.isEmpty());
    const QList<QByteArray> linie = plik.split('\n');
    // The header, the first goods item and the empty rest after the last LF. The second line is
    // not in the file even in part, and the run stops before the third.
    ASSERT_EQ(linie.size(), 3);
    EXPECT_TRUE(linie[1].startsWith("1\tPierwszy\t"));
    const QStringList log = obsluga.Linie();
    // The log holds the failed line as far as it got: up to the unit and the TAB after it.
    const qsizetype czesc = log.indexOf(QRegularExpression(u"^2\tDrugi\t.*Pieczywo\t\tszt\\.\t$"_s));
    ASSERT_GE(czesc, 0) << log.join(u'\n').toStdString();
    ASSERT_LT(czesc + 1, log.size());
    // The error text has to follow the partial line directly, so that whoever reads the log sees
    // which item caused it.
    EXPECT_EQ(log[czesc + 1], blad);
}

// A disk that takes only the first bytes: the lines still buffered when the file is closed are lost, so the
// run ends with the write error rather than with its closing word over a file cut short.
TEST_P(EksportTowarow, AFileTheDiskCannotTakeWholeEndsTheRunWithTheWriteError)
{
    Zasiej();
    rlimit przed{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &przed), 0);
    // A copy with just the soft limit lowered. The hard limit stays, which is what allows the
    // process to raise the soft one again afterwards.
    rlimit limit = przed;
    limit.rlim_cur = 512;
    // By default this signal ends the process when a write passes the limit. Ignored, it lets the
    // write fail with an error that the export can report.
    const auto sygnal = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    QString blad;
    const QByteArray plik = Eksportuj(&blad);
    ::setrlimit(RLIMIT_FSIZE, &przed);
    // Put back after the limit. The other way round, a write past 512 bytes in between would meet
    // the default action and end the test program.
    std::signal(SIGXFSZ, sygnal);
    EXPECT_TRUE(blad.startsWith(u"Błąd zapisu pliku"_s)) << blad.toStdString();
    // An upper bound, as the test does not fix how many of the allowed bytes reach the file.
    EXPECT_LE(plik.size(), 512);
    EXPECT_FALSE(obsluga.Pytania.contains(u"Koniec: Eksport zakończono"_s))
        << obsluga.Pytania.join(u'\n').toStdString();
    EXPECT_TRUE(obsluga.Pytania.contains(u"BŁĄD: "_s + blad)) << obsluga.Pytania.join(u'\n').toStdString();
    EXPECT_EQ(Dziennik(u"Przerwano z powodu błędu"_s).size(), 1);
}

TEST_P(EksportTowarow, ABreakInsideANameBecomesABlankAndIsLogged)
{
    Slowniki();
    Nowy(u"1"_s, u"Dwa\twiersze"_s)->Zapisz();
    const QByteArray plik = Eksportuj();
    // The TAB inside the name is now a blank, while the separators around the name are still TABs.
    EXPECT_TRUE(plik.contains("\r\n1\tDwa wiersze\t"));
    EXPECT_EQ(Dziennik(u"Znaki tabulacji i końca wiersza"_s).size(), 1);
}

// Only a character the Windows-1250 page lacks is logged, a pair of surrogates among them: Polish letters
// and the page's other characters go out as themselves.
TEST_P(EksportTowarow, ACharacterTheCodePageLacksIsLogged)
{
    Slowniki();
    Nowy(u"1"_s, u"Żółw – »Müller«"_s)->Zapisz();
    Nowy(u"2"_s, u"Kot \U0001F600"_s)->Zapisz();
    Nowy(u"3"_s, u"Sklep 中文"_s)->Zapisz();
    const QByteArray plik = Eksportuj();
    // The surrogate pair is one character and gives one question mark; the two Chinese characters
    // in the next check give two.
    EXPECT_TRUE(plik.contains("\r\n2\tKot ?\t"));
    EXPECT_TRUE(plik.contains("\r\n3\tSklep ??\t"));
    const QStringList wpisy = Dziennik(u"Znaki spoza strony kodowej"_s);
    // One entry per goods item, not per character: the third item has two such characters and one
    // entry. The first item has none.
    ASSERT_EQ(wpisy.size(), 2);
    EXPECT_TRUE(wpisy[0].endsWith(u"2 | Kot \U0001F600"_s)) << wpisy[0].toStdString();
    EXPECT_TRUE(wpisy[1].endsWith(u"3 | Sklep 中文"_s)) << wpisy[1].toStdString();
}

// Goods are read ahead in batches: across batch ends each line still carries its own goods item's row and
// the notes its sub-selects read, one line a goods item, none twice. A goods item deleted after the list was
// read is left out rather than failing the run.
TEST_P(EksportTowarow, EveryGoodsItemOfManyBatchesGetsItsOwnRowAndNotes)
{
    Slowniki();
    // Two full batches and a last one of three, so the run crosses two batch ends and finishes on
    // a short batch.
    const int ile = 2 * TOdczytTowarowPartiami::WielkoscPartii + 3;
    // A recursive query numbers the goods 1 to ile and derives code, name and price from that
    // number, so each line can be checked from its name alone.
    Baza().ExecSQL(u"insert into Towar (Kod, Nazwa, Skrot, AsId, JMId, TypTowaru, Stawka, CenaDet, Aktywny) "
                   "with recursive n(i) as (select 1 union all select i + 1 from n where i < :Ile) "
                   "select 'K' || i, 'Towar ' || i, 'T', :As, :JM, 0, 2300, i, 1 from n"_s,
                   {{u"Ile"_s, ile}, {u"As"_s, FAsortyment}, {u"JM"_s, FJednostka}});
    // The printers' note of most goods names the last digit of the goods' number; every seventh has none.
    Baza().ExecSQL(u"insert into Notatki (TowId, Kolejnosc, Tekst, KoniecLinii) "
                   "select TowId, 29, substr(Kod, length(Kod), 1), 0 from Towar "
                   "where substr(Kod, length(Kod), 1) <> '0' and cast(substr(Kod, 2, 10) as integer) % 7 <> 0"_s);
    // The columns are found by their header texts, so this test does not depend on their
    // positions.
    const int kod = int(TQorAktual::NaglowkiTowarow().indexOf(u"Kod towaru"_s));
    const int drukarki = int(TQorAktual::NaglowkiTowarow().indexOf(u"*Numery drukarek*"_s));
    const int cena = int(TQorAktual::NaglowkiTowarow().indexOf(u"Cena detaliczna"_s));
    ASSERT_GE(drukarki, 0);
    const auto linie = Odczytaj(Eksportuj());
    ASSERT_EQ(int(linie.size()), ile);
    for (const auto& [nazwa, pola] : linie) {
        // Skips the six characters of "Towar " to get the number back. For example 23 expects
        // "(3)", while 14, a multiple of 7, and 20, which ends in 0, both expect "()".
        const int i = nazwa.mid(6).toInt();
        const int cyfra = i % 10;
        const QString wDrukarkach = cyfra != 0 && i % 7 != 0 ? u"(%1)"_s.arg(cyfra) : u"()"_s;
        ASSERT_EQ(pola[kod], u"K"_s + QString::number(i)) << nazwa.toStdString();
        ASSERT_EQ(pola[drukarki], wDrukarkach) << nazwa.toStdString();
        ASSERT_EQ(pola[cena], PlikWlasny::Real(Currency::FromInt(i))) << nazwa.toStdString();
    }
}

// A goods item read through the batch reader, whose rows come in the record's field order, holds every
// field as a read of its own gives it, the fields the file leaves out too.
TEST_P(EksportTowarow, TheBatchReaderGivesTheRecordEveryFieldAsItsOwnReadDoes)
{
    Zasiej();
    std::vector<int> ids;
    QVariantList w;
    for (const auto kursor = Baza().GetPolaczenie().Otworz(u"select TowId from Towar order by TowId"_s);
         kursor->Nastepny(w);)
        ids.push_back(int(w.value(0).toLongLong()));
    // With at least two goods a batch holds more than one row, so handing out the wrong row can be
    // noticed.
    ASSERT_GE(ids.size(), 2u);
    auto wlasny = TDmQORWDBase::Utworz<TDmQORTowar>(nullptr, &Wykazy());
    auto zPartii = TDmQORWDBase::Utworz<TDmQORTowar>(nullptr, &Wykazy());
    // The field names in the record's own order, which the reader is given along with its queries.
    QStringList pola;
    for (int i = 0; i < zPartii->Query->GetFields().GetCount(); ++i)
        pola << zPartii->Query->GetFields().GetField(i)->GetName();
    const int rodzaj = Baza().RodzajSerwera();
    const bool wymiana = Wykazy().WymianaZCentrala;
    // Takes two forms of the same query. The first reads one item by parameter; the second has the
    // column T.TowId in the parameter's place and is narrowed to a batch by the added "in" list.
    TOdczytTowarowPartiami partie(Baza().GetPolaczenie(), TDmQORTowar::TekstZapytania(u":TowId"_s, rodzaj, wymiana),
                                  TDmQORTowar::TekstZapytania(u"T.TowId"_s, rodzaj, wymiana) +
                                      u"\r\nand T.TowId in "_s + TOdczytTowarowPartiami::MiejscaPartii(),
                                  ids, pola);
    // From here on zPartii reads through the batch reader, while wlasny keeps its own reads and
    // gives the expected values.
    zPartii->Query->SetLink(&partie);
    for (const int id : ids) {
        wlasny->Wczytaj(id);
        zPartii->Wczytaj(id);
        const TMFields& oczekiwane = wlasny->Query->GetFields();
        const TMFields& odczytane = zPartii->Query->GetFields();
        ASSERT_EQ(odczytane.GetCount(), oczekiwane.GetCount());
        for (int i = 0; i < oczekiwane.GetCount(); ++i) {
            const TMField& pole = *oczekiwane.GetField(i);
            // Matched by name rather than position; with the counts equal as well, neither record
            // can hold a field the other lacks.
            const TMField* takie = odczytane.FindField(pole.GetName());
            ASSERT_NE(takie, nullptr) << pole.GetName().toStdString();
            EXPECT_EQ(takie->GetValue(), pole.GetValue()) << id << " " << pole.GetName().toStdString();
        }
    }
    // The reader is declared after the record and so destroyed before it; the link is cleared
    // first so that the record's query does not point at a reader that is gone.
    zPartii->Query->SetLink(nullptr);
}

// TEST_P bodies run just for the parameters of an instantiation; the plain LiniaPliku test needs
// none.
TRELVO_NA_OBU_SILNIKACH(EksportTowarow);

} // namespace
