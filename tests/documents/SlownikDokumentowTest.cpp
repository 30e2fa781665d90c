/*
 * Pins down the texts and symbols of document types and codes, the split payment rules, the
 * parsing of link texts and the count of days of stock. Expected values are written out as
 * literals, so a changed text, boundary or default shows up here. The tests call plain functions
 * without a database; the state they share is the language held by TMLgTools. The test that needs
 * translations loads them through a Tlumaczenie for its own scope, because the others compare with
 * the built-in Polish texts.
 */
#include "config/OpisyTypowDokumentow.h"
#include "documents/NazwyOpcjiDokumentu.h"
#include "documents/PodzielonaPlatnosc.h"
#include "documents/PolaTekstu.h"
#include "documents/RegulyTypowDokumentu.h"
#include "documents/SkrotyTypowDokumentu.h"
#include "documents/TypyDokumentow.h"
#include "documents/ZapasTowaru.h"
#include "framework/NazwyKodow.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MacSetOfIntegers.h"

#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

// The text has to parse as an amount, as the result is dereferenced straight away.
Currency KwotaZTekstu(const char* tekst)
{
    return *Currency::FromString(QString::fromLatin1(tekst));
}

// A language of a few texts of the document descriptions, unloaded when the test ends.
class Tlumaczenie
{
public:
    // Puts the same first column before each line, so a caller passes the key, a tab and the
    // translation. The checks are EXPECT because ASSERT returns from the function, which a
    // constructor does not allow.
    explicit Tlumaczenie(const QStringList& wiersze)
    {
        const QString plik = FKatalog.filePath(u"jezyk.txt"_s);
        QFile f(plik);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        for (const QString& w : wiersze)
            f.write((u"QorWyDok_UQorOpcD\t"_s + w + u"\n"_s).toUtf8());
        // Closing flushes the buffered lines; loading before that could read an empty or cut file.
        f.close();
        EXPECT_TRUE(TMLgTools::LoadLanguage(plik));
    }
    // The loaded language is global and would change the texts seen by later tests. This body runs
    // before FKatalog removes the directory, so the file outlives the language.
    ~Tlumaczenie() { TMLgTools::UnloadLanguage(); }

private:
    QTemporaryDir FKatalog;
};

TEST(TypyDokumentow, StoredValuesSplitAndJoin)
{
    struct Przypadek {
        int Wartosc, Kod;
        bool Bufor;
    };
    // Values from 10000 up report true and lose 10000; what remains outside 1 to 999 becomes 999.
    // So 10005 gives 5, while 20005 leaves 10005 and gives 999.
    for (const Przypadek& p : {Przypadek{10005, 5, true},
                               {10000, 999, true},
                               {20005, 999, true},
                               {10999, 999, true},
                               {0, 999, false},
                               {-3, 999, false},
                               {1000, 999, false},
                               {999, 999, false}}) {
        int kod = 0;
        EXPECT_EQ(RozdzielTypDokumentu(p.Wartosc, kod), p.Bufor) << p.Wartosc;
        EXPECT_EQ(kod, p.Kod) << p.Wartosc;
    }
    // The code is normalised before joining, so an offset already present is not added twice:
    // 10005 stays 10005 with flag 1 and drops to 5 with flag 0. Code 0 becomes 999 first, giving
    // 10999.
    EXPECT_EQ(PolaczTypDokumentu(1, 10005), 10005);
    EXPECT_EQ(PolaczTypDokumentu(0, 10005), 5);
    EXPECT_EQ(PolaczTypDokumentu(2, 33), 33);
    EXPECT_EQ(PolaczTypDokumentu(1, 0), 10999);
    EXPECT_EQ(ListaTypowFaktur(), u"31, 32, 33, 34, 35, 36, 37, 38, 39, 40"_s);
}

TEST(TypyDokumentow, GroupsOfTypes)
{
    // Codes out of range, here 0 and 1000, count as locked just like 999, so an unknown type is
    // not editable.
    for (int typ : {0, 999, 1000, 12, 22})
        EXPECT_TRUE(CzyTypDokumentuZBlokadaEdycji(typ)) << typ;
    for (int typ : {13, 14, 17, 19, 21})
        EXPECT_FALSE(CzyTypDokumentuZBlokadaEdycji(typ)) << typ;
    EXPECT_FALSE(CzyTypDozwolonyWOkresieZamknietym(31));
    EXPECT_TRUE(CzyTypDozwolonyPrzyRozliczeniuFifo(31));
    EXPECT_TRUE(CzyTypDokumentuDoCzyszczeniaDanych(7));
    EXPECT_TRUE(CzyTypDokumentuDoCzyszczeniaDanych(125));
    EXPECT_FALSE(CzyTypDokumentuDoCzyszczeniaDanych(8));
    EXPECT_FALSE(CzyTypDokumentuDoCzyszczeniaDanych(1000));
    EXPECT_TRUE(CzyTypDokumentuZNarzutem(80));
    EXPECT_FALSE(CzyTypDokumentuZNarzutem(6));

    TQORTypyDokumentow typy;
    // Dodaj can be chained and drops codes outside 1 to 999 without an error.
    typy.Dodaj(5).Dodaj(999).Dodaj(1000).Dodaj(0);
    EXPECT_TRUE(typy.Zawiera(5));
    EXPECT_TRUE(typy.Zawiera(999));
    EXPECT_FALSE(typy.Zawiera(1000));
    EXPECT_FALSE(typy.Zawiera(0));
    TQORZnaczeniaTekstu kopia(typy);
    EXPECT_TRUE(kopia.Zawiera(5));
    typy.Wyczysc();
    for (int kod = 1; kod <= 999; ++kod)
        ASSERT_FALSE(typy.Zawiera(kod)) << kod;
}

TEST(TypyDokumentow, OptionPredicates)
{
    for (int r : {0, 2, 6, 7, -1})
        EXPECT_TRUE(CzyRodzajFakturyInnyNiz3Do5(r)) << r;
    for (int r : {3, 4, 5})
        EXPECT_FALSE(CzyRodzajFakturyInnyNiz3Do5(r)) << r;
    // The test is for values other than 0 and 2, not for a list of known variants, so even -1
    // passes.
    for (int w : {1, 3, 4, -1})
        EXPECT_TRUE(CzyWariantKorekty(w)) << w;
    EXPECT_FALSE(CzyWariantKorekty(0));
    EXPECT_FALSE(CzyWariantKorekty(2));
    for (int r : {0, 1, 6, 7, 9})
        EXPECT_TRUE(CzyRodzajSprzedazyZCenamiBrutto(r)) << r;
    for (int r : {2, 3, 4, 5, 8})
        EXPECT_FALSE(CzyRodzajSprzedazyZCenamiBrutto(r)) << r;
    EXPECT_TRUE(CzySprzedazZagraniczna(5));
    EXPECT_FALSE(CzySprzedazZagraniczna(4));
    EXPECT_TRUE(CzySprzedazKrajowa(4));
}

TEST(SkrotyTypowDokumentu, SharedEmptyAndInternalInvoiceSymbols)
{
    EXPECT_EQ(SkrotTypuDokumentu(11), u"MM"_s);
    EXPECT_EQ(SkrotTypuDokumentu(12), u"MM"_s);
    EXPECT_EQ(SkrotTypuDokumentu(46), SkrotTypuDokumentu(45));
    for (int typ : {57, 95, 110})
        EXPECT_EQ(SkrotTypuDokumentu(typ), u"ZMIANA_KASJERA"_s) << typ;
    // Codes without a symbol give an empty string. So does 10031: the offset of a waiting document
    // is not removed here, and a stored value has to be split first.
    for (int typ : {22, 62, 79, 99, 111, 999, 0, -1, 1000, 10031})
        EXPECT_EQ(SkrotTypuDokumentu(typ), QString()) << typ;
    EXPECT_EQ(SkrotTypuDokumentu(21), u"PAR_DF"_s);
    EXPECT_EQ(SkrotTypuDokumentu(998), u"WZORZEC"_s);

    TMacSetOfIntegers pusty, piec, cztery, trzy, zeroJeden, dwa;
    piec.Add(5);
    cztery.Add(4);
    trzy.Add(3);
    zeroJeden.Add(0);
    zeroJeden.Add(1);
    dwa.Add(2);
    struct Przypadek {
        const TMacSetOfIntegers* Opcje1;
        const TMacSetOfIntegers* Opcje3;
        QString Skrot;
    };
    // The symbol of type 39 depends on both sets together. Option 5 in the first set gives
    // FAKT_KOR_IMP_DOST with 3 in the second and FAKT_IMP_DOST with 2, but nothing special alone.
    // A null set acts like an empty one.
    const Przypadek przypadki[] = {
        {nullptr, nullptr, u"FAKT_WEWN_DOST"_s},    {&piec, nullptr, u"FAKT_WEWN_DOST"_s},
        {&piec, &trzy, u"FAKT_KOR_IMP_DOST"_s},     {&cztery, &trzy, u"FAKT_WEWN_DOST"_s},
        {&pusty, &zeroJeden, u"FAKT_WEWN_DOST"_s},  {&pusty, &trzy, u"FAKT_WEWN_DOST"_s},
        {&cztery, &zeroJeden, u"FAKT_WEWN_DOST"_s}, {&pusty, &dwa, u"FAKT_WEWN_DOST"_s},
        {&cztery, &dwa, u"FAKT_WEWN_DOST"_s},       {&piec, &dwa, u"FAKT_IMP_DOST"_s},
    };
    for (const Przypadek& p : przypadki)
        EXPECT_EQ(SkrotTypuDokumentu(39, p.Opcje1, p.Opcje3), p.Skrot);
    // Option 1 has to stand without 0: the set with both gave the plain symbol above.
    TMacSetOfIntegers jeden;
    jeden.Add(1);
    EXPECT_EQ(SkrotTypuDokumentu(39, &cztery, &jeden), u"FAKT_KOR_WEWN_DOST"_s);
}

TEST(OpisyTypowDokumentow, SeventyFiveEntriesInTheirOwnOrder)
{
    QList<int> kody;
    int kod = 0;
    QString opis;
    // The size of the list is the next index, so the loop ends at the first index refused and the
    // count is the table's length.
    while (WyliczTypIOpisDokumentu(kod, opis, int(kody.size())))
        kody << kod;
    ASSERT_EQ(kody.size(), 75);
    EXPECT_EQ(QSet<int>(kody.begin(), kody.end()).size(), 75);
    EXPECT_EQ(kody.indexOf(1), 12);
    EXPECT_TRUE(kody.contains(79));
    EXPECT_TRUE(kody.contains(111));
    ASSERT_TRUE(WyliczTypIOpisDokumentu(kod, opis, 0));
    EXPECT_EQ(kod, 2);
    EXPECT_EQ(opis, u"PZ"_s);
    ASSERT_TRUE(WyliczTypIOpisDokumentu(kod, opis, 74));
    EXPECT_EQ(kod, 127);
    EXPECT_EQ(opis, u"Kontrakt z dostawcą - ilościowy"_s);
    // One past the end and one before the start return false and leave both outputs untouched,
    // which the odd starting values make visible.
    for (int indeks : {75, -1}) {
        kod = 4242;
        opis = u"bez zmian"_s;
        EXPECT_FALSE(WyliczTypIOpisDokumentu(kod, opis, indeks));
        EXPECT_EQ(kod, 4242);
        EXPECT_EQ(opis, u"bez zmian"_s);
    }
}

TEST(NazwyKodow, DefaultsOutsideTheTablesAndBothForms)
{
    for (int kod : {0, 1, 8, -1})
        EXPECT_EQ(NazwaPoziomuCen(kod), u"ceny detaliczne"_s) << kod;
    EXPECT_EQ(NazwaPoziomuCen(7), u"ceny zakupu FIFO"_s);
    EXPECT_EQ(NazwaRodzajuCeny(9), u"detaliczny"_s);
    // The fallback is the finished state, so an unknown status reads as completed, while 0 is an
    // entry with its own text.
    for (int kod : {9, -1})
        EXPECT_EQ(NazwaStatusuZamowieniaOdbiorcy(kod), u"zrealizowane"_s) << kod;
    EXPECT_EQ(NazwaStatusuZamowieniaOdbiorcy(0), u"oczekuje"_s);
    EXPECT_EQ(NazwaRodzajuOperacjiBankowej(6), u"Nieznany"_s);
    EXPECT_EQ(NazwaRodzajuOperacjiBankowej(-1), u"Nieznany"_s);
    EXPECT_EQ(NazwaRodzajuOperacjiBankowej(0), u"Obcy"_s);
    EXPECT_EQ(NazwaStanuZmianyKasjera(7), u"zamknięta"_s);
    EXPECT_EQ(NazwaStanuZmianyKasjera(2), u"rozliczona"_s);
    EXPECT_EQ(NazwaRodzajuRemanentu(2), u"Cząstkowy"_s);
    EXPECT_EQ(NazwaRodzajuRemanentu(1), u"Całościowy"_s);
    // The flag picks the short form. The long form has no common prefix: code 3 has an abbreviated
    // one and code 9 a full one.
    EXPECT_EQ(NazwaRodzajuDokumentuPrzychodowego(3, true), u"oczywiste pomyłki w ewidencji"_s);
    EXPECT_EQ(NazwaRodzajuDokumentuPrzychodowego(3, false),
              u"dok. przych. - oczywiste pomyłki w ewidencji"_s);
    EXPECT_EQ(NazwaRodzajuDokumentuPrzychodowego(9, false), u"dokument przychodowy - zwroty towarów"_s);
    EXPECT_EQ(NazwaRodzajuOperacjiKasowej(7, true), u"wypłata za zw. par."_s);
    EXPECT_EQ(NazwaRodzajuOperacjiKasowej(22, false), u"normalna wpłata / wypłata"_s);
    EXPECT_EQ(NazwaStatusuEtapuWDrodze(9), u"Brak"_s);
    EXPECT_EQ(NazwaPrzeznaczeniaFaktury(3), u"na potrzeby własne"_s);
    EXPECT_EQ(NazwaRodzajuZakupu(8), u"faktura VAT"_s);
    EXPECT_EQ(NazwaRodzajuZakupu(-1), u"faktura VAT"_s);
    for (int kod : {4, 5, -1})
        EXPECT_EQ(NazwaTypuZakupu(kod), u"inny"_s) << kod;
    for (int kod : {0, 3, -1})
        EXPECT_EQ(NazwaTypuPlatnosci(kod), u"zwyczajny"_s) << kod;
    for (int kod : {7, 8, -1})
        EXPECT_EQ(NazwaRodzajuPlatnosciDF(kod, nullptr), u"inne formy płatności"_s) << kod;
    EXPECT_EQ(NazwaRodzajuPlatnosciDF(6, nullptr), u"dodatkowa forma płatności"_s);
}

TEST(NazwyKodow, TextsWithAnIdFollowTheLoadedLanguage)
{
    // This has to be a named variable, as a temporary would unload the language at the end of the
    // statement. One id may serve several codes, as the first does for types 11 and 12.
    Tlumaczenie jezyk({u"return_00010\tMM-en"_s, u"SkrotTypreturn_00022\tINTERNAL"_s,
                       u"return_00078\tPATTERN"_s, u"WyliczTyAOpis\tGoods receipt"_s,
                       u"return_00160\tcompleted"_s, u"return_00106\tretail"_s});
    EXPECT_EQ(SkrotTypuDokumentu(11), u"MM-en"_s);
    EXPECT_EQ(SkrotTypuDokumentu(12), u"MM-en"_s);
    EXPECT_EQ(SkrotTypuDokumentu(998), u"PATTERN"_s);
    EXPECT_EQ(SkrotTypuDokumentu(39), u"INTERNAL"_s);
    EXPECT_EQ(SkrotTypuDokumentu(126), u"PLAN_ZM_ST_VAT"_s);
    int kod = 0;
    QString opis;
    WyliczTypIOpisDokumentu(kod, opis, 0);
    EXPECT_EQ(opis, u"Goods receipt"_s);
    WyliczTypIOpisDokumentu(kod, opis, 73);
    EXPECT_EQ(opis, u"Planowana zmiana stawki VAT"_s);
    // Code 9 takes the default text, which is translated too; code 8 keeps its Polish text because
    // no line was loaded for it.
    EXPECT_EQ(NazwaStatusuZamowieniaOdbiorcy(9), u"completed"_s);
    EXPECT_EQ(NazwaStatusuZamowieniaOdbiorcy(8), u"niepotwierdzone"_s);
    EXPECT_EQ(NazwaPoziomuCen(-1), u"retail"_s);
    EXPECT_EQ(NazwaRodzajuSprzedazy(6), u"podzielona płatność"_s);
    EXPECT_EQ(NazwaRodzajuZakupu(7), u"podzielona płatność"_s);
}

TEST(PodzielonaPlatnosc, TableOfCases)
{
    const TDateTime przed = TDateTime::EncodeDate(2019, 10, 31);
    const TDateTime od = TDateTime::EncodeDate(2019, 11, 1);
    ASSERT_EQ(od.Value(), 43770);
    struct Przypadek {
        int Typ, Rodzaj;
        TDateTime Data;
        const char *DoZaplaty, *Zaplacono, *ZaplaconoPodatek, *MinVat;
        bool ZwyklaMozliwa;
    };
    // Ordinary payment closes once no more is left than the VAT in the last amount: 20000 -
    // 3739.84 = 16260.16, so paying 16260.16 closes it. Negative amounts mirror this, -1230 with
    // -1000 paid leaving -230. The row of exactly 15000 stays open although 11000 + 4000 reaches
    // it, as the limit has to be exceeded, and type 33 with kind 0 stays open at 1230.
    const Przypadek zwykle[] = {
        {5, 0, przed, "20000", "0", "0", "3739.84", true},
        {5, 0, od, "20000", "0", "0", "3739.84", true},
        {5, 0, od, "20000", "16260.16", "0", "3739.84", false},
        {49, 0, od, "15000.00", "11000", "0", "4000", true},
        {31, 7, od, "1230", "0", "0", "230", true},
        {31, 7, od, "1230", "1000", "0", "230", false},
        {34, 6, od, "-1230", "-1000", "0", "-230", false},
        {34, 6, od, "-1230", "0", "0", "-230", true},
        {31, 7, od, "1230", "1000", "0", "0", true},
        {33, 0, od, "1230", "1000", "0", "230", true},
    };
    for (const Przypadek& p : zwykle)
        EXPECT_EQ(SprawdzKwotyPodzielonejPlatnosci(p.Typ, p.Rodzaj, p.Data, KwotaZTekstu(p.DoZaplaty),
                                                   KwotaZTekstu(p.Zaplacono),
                                                   KwotaZTekstu(p.ZaplaconoPodatek), KwotaZTekstu(p.MinVat)),
                  p.ZwyklaMozliwa)
            << p.Typ << " " << p.DoZaplaty << " " << p.Zaplacono;

    const Currency vat = KwotaZTekstu("2804.88");
    // The limit is exclusive: 15000.00 does not require split payment and 15000.01 does, unless
    // the third argument is true.
    EXPECT_FALSE(CzyWymaganaPodzielonaPlatnosc(49, 0, false, KwotaZTekstu("15000.00"), vat, vat, Currency()));
    EXPECT_TRUE(CzyWymaganaPodzielonaPlatnosc(49, 0, false, KwotaZTekstu("15000.01"), vat, vat, Currency()));
    EXPECT_FALSE(CzyWymaganaPodzielonaPlatnosc(49, 0, true, KwotaZTekstu("15000.01"), vat, vat, Currency()));
    // Kinds 7 and 6 can require it at 1230, far below the limit. The last two amounts then decide:
    // 230 against 229.99 leaves a cent and gives true, while equal amounts give false.
    EXPECT_FALSE(CzyWymaganaPodzielonaPlatnosc(31, 7, false, KwotaZTekstu("1230"), KwotaZTekstu("230"),
                                               Currency(), Currency()));
    EXPECT_TRUE(CzyWymaganaPodzielonaPlatnosc(31, 7, false, KwotaZTekstu("1230"), KwotaZTekstu("230"),
                                              KwotaZTekstu("230"), KwotaZTekstu("229.99")));
    EXPECT_FALSE(CzyWymaganaPodzielonaPlatnosc(31, 7, false, KwotaZTekstu("1230"), KwotaZTekstu("230"),
                                               KwotaZTekstu("230"), KwotaZTekstu("230")));
    EXPECT_TRUE(CzyWymaganaPodzielonaPlatnosc(34, 6, false, KwotaZTekstu("-1230"), KwotaZTekstu("-230"),
                                              KwotaZTekstu("-230"), Currency()));

    struct Mozliwa {
        int Typ, Rodzaj;
        bool Wykluczony;
        const char* Vat;
        bool Wynik;
    };
    // A suitable kind and some VAT are both needed, 0.01 being enough. The exclusion flag
    // overrides them, and type 40 is refused even with VAT.
    for (const Mozliwa& m : {Mozliwa{33, 2, false, "23", false},
                             {33, 0, false, "23", true},
                             {33, 1, false, "0.01", true},
                             {33, 1, false, "0", false},
                             {5, 0, false, "0.01", true},
                             {5, 0, true, "23", false},
                             {31, 4, false, "23", false},
                             {31, 6, false, "23", true},
                             {40, 0, false, "23", false}})
        EXPECT_EQ(CzyPodzielonaPlatnoscMozliwa(m.Typ, m.Rodzaj, m.Wykluczony, KwotaZTekstu(m.Vat)), m.Wynik)
            << m.Typ << " " << m.Rodzaj;
}

TEST(PolaTekstu, LinkTextFields)
{
    struct Przypadek {
        QString Tekst;
        bool Wynik;
        int Id;
        TDateTime Data;
        QString Pole;
    };
    const TDateTime dzien = TDateTime::EncodeDate(2024, 3, 5);
    // The id, the date as yyyymmdd and the text are parsed independently: a bad id gives -1, yet
    // the date and text are still filled. Spaces around the fields are trimmed and 0 is a valid
    // id.
    const Przypadek przypadki[] = {
        {QString(), false, -1, TDateTime(), QString()},
        {u"12;20240305;FV 1/24"_s, true, 12, dzien, u"FV 1/24"_s},
        {u" 0 ; 20240305 ; FV 2 "_s, true, 0, dzien, u"FV 2"_s},
        {u"x;20240305;FV 1"_s, false, -1, dzien, u"FV 1"_s},
        {u"12;20240305"_s, false, 12, dzien, QString()},
        {u"12;zla data;FV"_s, false, 12, TDateTime(), u"FV"_s},
    };
    for (const Przypadek& p : przypadki) {
        // These starting values occur in no expected row, so an output left unset fails the check.
        int id = 7;
        TDateTime data(5);
        QString pole = u"?"_s;
        EXPECT_EQ(RozbierzPolaTekstu(p.Tekst, id, data, pole), p.Wynik) << p.Tekst.toStdString();
        EXPECT_EQ(id, p.Id) << p.Tekst.toStdString();
        EXPECT_EQ(data, p.Data) << p.Tekst.toStdString();
        EXPECT_EQ(pole, p.Pole) << p.Tekst.toStdString();
    }
    // Unlike the parser above, this needs a semicolon after the third field and keeps the spaces
    // inside it.
    EXPECT_EQ(PodajTrzeciePoleTekstu(u"  1;20240305; FV 1 ;x  "_s), u" FV 1 "_s);
    EXPECT_EQ(PodajTrzeciePoleTekstu(u"1;20240305;FV 1;"_s), u"FV 1"_s);
    EXPECT_EQ(PodajTrzeciePoleTekstu(u"1;20240305;FV 1"_s), QString());
    EXPECT_EQ(PodajTrzeciePoleTekstu(u"bez pol"_s), QString());
    EXPECT_EQ(PodajTrzeciePoleTekstu(QString()), QString());
    // Adding 10 skips the first semicolon, eight date digits and the second semicolon: in
    // 12;20240305;FV the first is at 3, so the text starts at 13. Adding 1 starts right after the
    // first.
    EXPECT_EQ(WyrazenieSQLPolaTekstu(true, u"T.Tekst"_s),
              u"substring(T.Tekst, patindex('%;%', T.Tekst) + 10, 255)"_s);
    EXPECT_EQ(WyrazenieSQLPolaTekstu(false, u"Tekst"_s),
              u"substring(Tekst, patindex('%;%', Tekst) + 1, 255)"_s);
}

TEST(ZapasTowaru, DaysOfStockFromAGivenDay)
{
    const TDateTime sroda = TDateTime::EncodeDate(2024, 3, 6);
    const TDateTime niedziela = TDateTime::EncodeDate(2024, 3, 10);
    const TSprzedazTygodnia poTrzy{3, 3, 3, 3, 3, 3, 3};
    const TSprzedazTygodnia zero{};
    const TSprzedazTygodnia niedziele{5, 0, 0, 0, 0, 0, 0};
    // A day counts while something is left after its sales: 10 at 3 a day goes 7, 4, 1 and then
    // runs out, so 3 days. Without sales the count stops at 366.
    EXPECT_EQ(PodajLiczbeDniZapasu(poTrzy, 10, sroda), 3);
    EXPECT_EQ(PodajLiczbeDniZapasu(zero, 1, sroda), 366);
    EXPECT_EQ(PodajLiczbeDniZapasu(zero, 0, sroda), 0);
    // Index 0 is Sunday. From Wednesday the 5 pieces last through Saturday, 4 days; Sunday's sale
    // takes the last of them, so Sunday does not count.
    EXPECT_EQ(PodajLiczbeDniZapasu(niedziele, 5, sroda), 4);
    EXPECT_EQ(PodajLiczbeDniZapasu(niedziele, 5, niedziela), 0);
    EXPECT_DOUBLE_EQ(PodajSredniaDzienna({1, 2, 3, 4, 5, 6, 7}), 4);
}

} // namespace
