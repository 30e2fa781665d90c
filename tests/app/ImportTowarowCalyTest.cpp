/*
 * Runs the goods import against a database and checks the rows it stores, its counters, its notes
 * on records and the questions it asks. The fixture starts from two contractors and three goods; a
 * test picks the fields to take in opcje, starts a run through Importuj or Uruchom, and reads the
 * outcome back through SQL, Liczniki() and the skipped-records lines. Hooks steer a run from
 * inside: obserwator receives the importer, and the obsluga callbacks answer questions or react to
 * log lines. Options and hooks outlive a run, so a test with several runs has to reset them.
 */
#include "app/engine/ImportTowarow.h"
#include "app/engine/KodowanieTekstu.h"
#include "goods/DmQORTowar.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/dtTools.h"
#include "platform/korvel/xTools.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/MSqlKursor.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/app/ImportTowarowTestowy.h"

#include <QFile>
#include <csignal>
#include <gtest/gtest.h>
#include <map>
#include <sys/resource.h>

using namespace Qt::StringLiterals;
using namespace ImportTowarowTest_detail;

namespace ImportTowarowCalyTest_detail
{

// Stored without dashes, while Rekordy writes the same number with dashes in the producer's
// column, so a passing test shows that the import matches both forms.
const QString NipProducenta = u"5260250274"_s;
const QString NipDostawcy = u"7740001454"_s;

// The columns the whole-import fixture carries, by field code, with the
// fixed-width input's widths.
const std::vector<std::pair<int, int>> Kolumny = {{0, 6},   {1, 12},  {19, 5}, {25, 10}, {27, 3},  {30, 3},
                                                  {33, 13}, {34, 23}, {40, 4}, {73, 10}, {78, 1}};

// The records of the whole import, one value per column.
const QList<QStringList> Rekordy = {
    // New, with new dictionary entries, stock, producer, suppliers, loss norm.
    {u"100001"_s, u"Sok jabłkowy"_s, u"4,50"_s, u"Napoje"_s, u"l"_s, u"5"_s, u"526-025-02-74"_s,
     u"(5260250274|7740001454)"_s, u"250"_s, u"(0|0|2,5)"_s, u"1"_s},
    // Changed price.
    {u"200001"_s, u"Mąka"_s, u"3,20"_s, u"Podstawowe"_s, u"kg"_s, u"10"_s, {}, {}, u"1000"_s, {}, u"1"_s},
    // Identical to what is stored.
    {u"200002"_s, u"Cukier"_s, u"3,49"_s, u"Podstawowe"_s, u"kg"_s, u"10"_s, {}, {}, u"1000"_s, {}, u"1"_s},
    // Only its stock changes.
    {u"200003"_s, u"Sól"_s, u"1,20"_s, u"Podstawowe"_s, u"kg"_s, u"7"_s, {}, {}, u"1000"_s, {}, u"1"_s},
    // Abandoned by the suppliers' field and by the loss-norm field.
    {u"100005"_s, u"Porzucony A"_s, u"1"_s, u"Napoje"_s, u"l"_s, {}, {}, u"5260250274"_s, {}, {}, u"1"_s},
    {u"100006"_s, u"Porzucony B"_s, u"1"_s, u"Napoje"_s, u"l"_s, {}, {}, {}, {}, u"(x|0|1)"_s, u"1"_s},
    // Rejected: a short code, no name.
    {u"1"_s, u"Krótki kod"_s, u"1"_s, u"Napoje"_s, u"l"_s, {}, {}, {}, {}, {}, u"1"_s},
    {u"100008"_s, {}, u"1"_s, u"Napoje"_s, u"l"_s, {}, {}, {}, {}, {}, u"1"_s},
    // New, with a producer no contractor has.
    {u"100009"_s, u"Woda"_s, u"0,99"_s, u"Napoje"_s, u"l"_s, {}, u"1111111111"_s, {}, {}, {}, u"1"_s},
};

// Holds the starting state the tests share and writes the same records in each text format.
// producent, dostawca and magazyn are database ids, so they stay -1 until SetUp has inserted or
// read the rows.
class ImportTowarowCaly : public ImportTowarow
{
protected:
    void SetUp() override
    {
        ImportTowarow::SetUp();
        // A skip in the base SetUp returns from that function alone; without this check the
        // inserts below would run on a fixture the base did not finish.
        if (IsSkipped())
            return;
        producent = Wstaw(u"Kontrahent"_s, {{u"Nazwa"_s, u"Sadownik"_s}, {u"NIP"_s, NipProducenta}});
        dostawca = Wstaw(u"Kontrahent"_s, {{u"Nazwa"_s, u"Hurtownia"_s}, {u"NIP"_s, NipDostawcy}});
        // What the database holds before: three goods in the one warehouse.
        Importuj({Towar(u"200001"_s, u"Mąka"_s,
                        {{19, u"2,99"_s}, {25, u"Podstawowe"_s}, {27, u"kg"_s}, {40, u"1000"_s}, {78, u"1"_s}}),
                  Towar(u"200002"_s, u"Cukier"_s,
                        {{19, u"3,49"_s}, {25, u"Podstawowe"_s}, {27, u"kg"_s}, {40, u"1000"_s}, {78, u"1"_s}}),
                  Towar(u"200003"_s, u"Sól"_s,
                        {{19, u"1,20"_s}, {25, u"Podstawowe"_s}, {27, u"kg"_s}, {40, u"1000"_s}, {78, u"1"_s}})});
        magazyn = Liczba(u"select MagId from Magazyn"_s);
        // An update reaches only existing rows, so this relies on the import above having made the
        // stock rows. The values are chosen against Rekordy: 10 equals the file's stock for 200001
        // and 200002, while 200003 has to go from 3 to 7.
        Baza().ExecSQL(u"update Istw set StanMag = 10"_s);
        Baza().ExecSQL(u"update Istw set StanMag = 3 where TowId = (select TowId from Towar where Kod = '200003')"_s);
        opcje.UstawOpcje(u"ParImportStanow"_s, QString::number(magazyn));
        // The own file takes the columns the mapped inputs carry, no other.
        opcje.PolaPlikuTow.assign(79, 0);
        // The vector is indexed by field code, hence 79 entries for codes 0 to 78. The width in
        // the pair matters only to the fixed-width format.
        for (const auto& [kod, szerokosc] : Kolumny)
            opcje.PolaPlikuTow[size_t(kod)] = 1;
    }

    // Spreads each record over the field codes in Kolumny and lets Linia form the line, so value i
    // of a record must belong to column i.
    QString WlasnyPlik() const
    {
        QStringList linie;
        for (const QStringList& r : Rekordy) {
            std::map<int, QString> pola;
            for (size_t i = 0; i < Kolumny.size(); ++i)
                pola[Kolumny[i].first] = r[qsizetype(i)];
            linie << Linia(pola);
        }
        return linie.join(u"\r\n"_s) + u"\r\n"_s;
    }
    // Joins the values without quoting, so no value in Rekordy may hold a semicolon. Lists inside
    // a field use | and prices use a comma, which keeps them in one piece.
    QString PlikZSeparatorem() const
    {
        QString wynik;
        for (const QStringList& r : Rekordy)
            wynik += r.join(u';') + u"\r\n"_s;
        return wynik;
    }
    // Pads each value with spaces to its column's width, counted in characters before the UTF-8
    // encoding. leftJustified does not cut a longer value, which would push the later columns out
    // of place, so a width must cover the longest value: the list of two suppliers fills its 23
    // characters exactly.
    QString PlikStalejSzerokosci() const
    {
        QString wynik;
        for (const QStringList& r : Rekordy) {
            for (size_t i = 0; i < Kolumny.size(); ++i)
                wynik += r[qsizetype(i)].leftJustified(Kolumny[i].second);
            wynik += u"\r\n"_s;
        }
        return wynik;
    }
    // Describes the columns in file order, each entry starting with the three-digit field code.
    // The fixed-width format adds a three-digit width, so field 1 of width 12 gives 001012; the
    // DBF format adds the column name, giving 001NAZWA; the delimited format has the bare 001.
    QStringList Mapa(int rodzaj) const
    {
        // Parallel to Kolumny by index, so a column added or moved there needs the same change
        // here.
        static const char* const NazwyDbf[] = {"KOD",  "NAZWA",  "CENA",  "ASORT", "JM",     "STAN",
                                               "PROD", "DOSTAWCY", "WAGA", "STRATY", "AKTYWNY"};
        QStringList wynik;
        for (size_t i = 0; i < Kolumny.size(); ++i) {
            const QString kod = u"%1"_s.arg(Kolumny[i].first, 3, 10, QChar(u'0'));
            wynik << (rodzaj == TQorAktual::PlikStalejSzerokosci ? kod + u"%1"_s.arg(Kolumny[i].second, 3, 10, QChar(u'0'))
                      : rodzaj == TQorAktual::PlikDbf            ? kod + QString::fromLatin1(NazwyDbf[i])
                                                                 : kod);
        }
        return wynik;
    }
    // The skipped-records file as the run left it.
    QStringList PlikPominietych() const
    {
        QFile f(praca->PodajPlikPominietych());
        // An unreadable file yields a one-line list, so a comparison fails and shows the cause
        // even where no lines are expected.
        if (!f.open(QIODevice::ReadOnly))
            return {u"brak pliku"_s};
        return TKodowanieTekstu::Dekoduj(f.readAll(), TKodowanieTekstu::StronaWindows)
            .split(u"\r\n"_s, Qt::SkipEmptyParts);
    }
    // Every goods item: code, name, retail price, weight, assortment, unit, producer, stock.
    QStringList Towary()
    {
        // The inner joins leave out goods without an assortment or a unit, while the left join
        // keeps goods without a stock row. There is one line per item as long as there is one
        // warehouse; a second would give a line per stock row. Ordering by code puts the codes
        // that start with 1 before those that start with 2.
        QStringList wynik;
        TKMQuery q;
        Baza().PowiazQuery(q);
        q.SetSQL(u"select T.Kod, T.Nazwa, T.CenaDet, T.Waga, A.Nazwa as Asortyment, J.Nazwa as JM, T.Producent, "
                 u"I.StanMag from Towar T join Asort A on A.AsId = T.AsId join JM J on J.JMId = T.JMId "
                 u"left join Istw I on I.TowId = T.TowId order by T.Kod"_s);
        // Prices get two decimals and stock the short form, so the text does not hang on how an
        // engine prints numbers. The producer is shown as P or -, because its id is known only at
        // run time.
        for (q.Open(); !q.GetEof(); q.Next())
            wynik << QStringList{q.FieldByName(u"Kod"_s).GetAsString(), q.FieldByName(u"Nazwa"_s).GetAsString(),
                                 q.FieldByName(u"CenaDet"_s).GetAsCurrency().ToString(2),
                                 q.FieldByName(u"Waga"_s).GetAsString(),
                                 q.FieldByName(u"Asortyment"_s).GetAsString(), q.FieldByName(u"JM"_s).GetAsString(),
                                 q.FieldByName(u"Producent"_s).GetAsInteger() == producent ? u"P"_s : u"-"_s,
                                 q.FieldByName(u"StanMag"_s).GetAsCurrency().ToShortString()}
                             .join(u' ');
        return wynik;
    }

    // A trigger's body holds semicolons: it goes to the engine as one statement.
    void Wyzwalacz(const QString& sql) { Baza().GetPolaczenie().Otworz(sql); }
    static std::string Wiersze(const QStringList& linie) { return linie.join(u'\n').toStdString(); }

    int producent = -1;
    int dostawca = -1;
    int magazyn = -1;
};

} // namespace ImportTowarowCalyTest_detail

using namespace ImportTowarowCalyTest_detail;

// Takes the nine records through each format from one starting state and holds every run to the
// same expected values. The DBF input is a ready file from the test data, so a change to Rekordy
// or Kolumny has to be made there as well.
TEST_P(ImportTowarowCaly, EveryFileKindGivesTheSameResult)
{
    const struct {
        int rodzaj;
        QString plik;
    } przypadki[] = {
        {TQorAktual::PlikWlasny, u"w.txt"_s},
        {TQorAktual::PlikZSeparatorem, u"t.txt"_s},
        {TQorAktual::PlikStalejSzerokosci, u"s.txt"_s},
        {TQorAktual::PlikDbf, QStringLiteral(TRELVO_TEST_DATA "/towary_pelne.dbf")},
    };
    ZapiszBajty(katalog.filePath(u"w.txt"_s), WlasnyPlik().toUtf8());
    ZapiszBajty(katalog.filePath(u"t.txt"_s), PlikZSeparatorem().toUtf8());
    ZapiszBajty(katalog.filePath(u"s.txt"_s), PlikStalejSzerokosci().toUtf8());
    // Taken before the first run: the three stored goods to which every pass must return.
    const QStringList poczatek = Towary();
    for (const auto& p : przypadki) {
        // Engines other than the embedded one take the own file only.
        if (GetParam() != TSilnikBazy::SQLite && p.rodzaj != TQorAktual::PlikWlasny)
            continue;
        SCOPED_TRACE(p.rodzaj);
        // Undoes the previous pass, dependent rows first: loss norms, suppliers and stock before
        // goods, and goods before their assortment and unit. The new assortment and unit have to
        // go too, because the counters below expect one of each to be added in every pass.
        Baza().ExecSQL(u"delete from TowStraty"_s);
        Baza().ExecSQL(u"delete from Dostawca"_s);
        Baza().ExecSQL(u"delete from Istw where TowId in (select TowId from Towar where Kod like '1%')"_s);
        Baza().ExecSQL(u"delete from Towar where Kod like '1%'"_s);
        // The import sets this flag on a producer it finds. Clearing it makes the later check for
        // 1 prove that this pass set it.
        Baza().ExecSQL(u"update Kontrahent set Producent = 0"_s);
        Baza().ExecSQL(u"delete from Asort where Nazwa = 'Napoje'"_s);
        Baza().ExecSQL(u"delete from JM where Nazwa = 'l'"_s);
        Baza().ExecSQL(u"update Towar set CenaDet = 2.99 where Kod = '200001'"_s);
        Baza().ExecSQL(u"update Istw set StanMag = 3 where TowId = (select TowId from Towar where Kod = '200003')"_s);
        // Guards the reset. Towary() sorts by code, so a leftover item whose code starts with 1
        // would move into the first three lines and end the test here.
        ASSERT_EQ(Towary().mid(0, 3), poczatek.mid(0, 3));

        // The number has to agree with the file's bytes: 7 goes with the three files written
        // through toUtf8, 1 with the DBF file.
        opcje.BiezacyPlType = p.rodzaj == TQorAktual::PlikDbf ? 1 : 7;
        const QString plik = p.rodzaj == TQorAktual::PlikDbf ? p.plik : katalog.filePath(p.plik);
        Uruchom(p.rodzaj, plik, p.rodzaj == TQorAktual::PlikZSeparatorem ? u";"_s : QString(),
                p.rodzaj == TQorAktual::PlikWlasny ? QStringList() : Mapa(p.rodzaj));
        // Ends the test at the run's own error, which explains more than the mismatches that would
        // follow from it.
        ASSERT_TRUE(praca->PodajBladPracy().isEmpty()) << praca->PodajBladPracy().toStdString();

        // 100001 gets its producer although the file writes the NIP with dashes, and 100009 is
        // stored with - because no contractor has its NIP. 200001 goes from 2.99 to 3.20 and the
        // stock of 200003 from 3 to 7. The abandoned and rejected records leave no row.
        EXPECT_EQ(Towary(), QStringList({
                                u"100001 Sok jabłkowy 4.50 250 Napoje l P 5"_s,
                                u"100009 Woda 0.99 0 Napoje l - 0"_s,
                                u"200001 Mąka 3.20 1000 Podstawowe kg - 10"_s,
                                u"200002 Cukier 3.49 1000 Podstawowe kg - 10"_s,
                                u"200003 Sól 1.20 1000 Podstawowe kg - 7"_s,
                            }))
            << Wiersze(Towary());
        EXPECT_EQ(Liczba(u"select Producent from Kontrahent where KontrId = :K"_s, {{u"K"_s, producent}}), 1);
        // The producer is also one of the two listed suppliers, so both contractors must be linked
        // to the item.
        EXPECT_EQ(Liczba(u"select count(*) from Dostawca D join Towar T on T.TowId = D.TowId "
                         u"where T.Kod = '100001' and D.KontrId in (:P, :D)"_s,
                         {{u"P"_s, producent}, {u"D"_s, dostawca}}),
                  2);
        // The file's 2,5 is a percentage, stored as the fraction 0.025. A database that prints
        // four decimals gives 0.0250, which the replacement brings to the same text.
        EXPECT_EQ(Tekst(u"select S.IdxRodzStrat || '|' || S.Odliczanie || '|' || S.NormaStrat from TowStraty S "
                        u"join Towar T on T.TowId = S.TowId"_s)
                      .replace(u".0250"_s, u".025"_s),
                  u"0|0|0.025"_s);

        const TQorAktual::TLiczniki& l = Liczniki();
        // The nine records give two added, two updated (200001 and 200003) and two skipped (the
        // rejected 1 and 100008). The unchanged 200002 and the abandoned 100005 and 100006 enter
        // none of these counts. The one new assortment and the one new unit are shared by the new
        // goods.
        EXPECT_EQ((std::vector<int>{l.DodaneTowary, l.PoprawioneTowary, l.PominieteTowary, l.DodaneAsortymenty,
                                    l.DodaneArtykuly, l.DodaneJednostki, l.DodaneStawkiVat, l.DodaneKategorie,
                                    l.DodaneGrupyAkcyzowe, l.DodaneParametry, l.DodaneFormatyKodowWazonych}),
                  (std::vector<int>{2, 2, 2, 1, 0, 1, 0, 0, 0, 0, 0}));
        // The lines follow the order of the file. A line does not prove that a record was skipped:
        // 200003 is updated and 100009 is added, yet each leaves a note.
        const QStringList linie = {
            u"200002 | Cukier | Bez zmian"_s,
            u"200003 | Sól | Zmieniono stan towaru"_s,
            u"100005 | Porzucony A | Błąd w polu NIP-ów dostawców"_s,
            u"100006 | Porzucony B | Straty towaru"_s,
            u"1 | Krótki kod | Kod krótki"_s,
            u"100008 |  | Brak nazwy towaru"_s,
            u"100009 | Woda | Brak kontrahenta z NIPem 1111111111"_s,
        };
        EXPECT_EQ(PlikPominietych(), linie) << Wiersze(PlikPominietych());
    }
}

// A price list a spreadsheet saved under the Polish notation parts the thousands by a space, a no-break space
// (a byte of the file's code page) or a narrow no-break space: each price is the number it writes, whichever
// the file's kind; a text that still is no number is noted.
TEST_P(ImportTowarowCaly, PricesWithThePolishGroupSeparatorAreTheNumbersTheyWrite)
{
    opcje.PolaPlikuTow.assign(79, 0);
    const int pola[] = {0, 1, 18, 19, 25, 27, 78};
    for (const int pole : pola)
        opcje.PolaPlikuTow[size_t(pole)] = 1;
    // Strona goes into BiezacyPlType and Separator holds raw bytes in that code page, so the two
    // must agree: a no-break space is C2 A0 in UTF-8, A0 in Windows-1250 and FF in Latin II and
    // Mazovia.
    const struct {
        const char* Opis;
        int Rodzaj, Strona;
        QByteArray Separator;
    } przypadki[] = {
        {"own, UTF-8, a space", TQorAktual::PlikWlasny, 7, " "},
        {"own, UTF-8, a no-break space", TQorAktual::PlikWlasny, 7, "\xC2\xA0"},
        {"own, UTF-8, a narrow no-break space", TQorAktual::PlikWlasny, 7, "\xE2\x80\xAF"},
        {"own, Windows-1250", TQorAktual::PlikWlasny, 0, "\xA0"},
        {"own, Latin II", TQorAktual::PlikWlasny, 1, "\xFF"},
        {"own, Mazovia", TQorAktual::PlikWlasny, 2, "\xFF"},
        {"delimited, Windows-1250", TQorAktual::PlikZSeparatorem, 0, "\xA0"},
    };
    // Gives each case a code of its own, from 300001 up, so the run adds an item instead of
    // updating the one from the case before, and DodaneTowary must be 1.
    int nr = 0;
    for (const auto& p : przypadki) {
        // Engines other than the embedded one take the own file only.
        if (GetParam() != TSilnikBazy::SQLite && p.Rodzaj != TQorAktual::PlikWlasny)
            continue;
        SCOPED_TRACE(p.Opis);
        const QByteArray kod = QByteArray::number(300000 + ++nr);
        // Built as bytes because the separator is already encoded; the other characters are ASCII
        // and the same in each code page used. The order follows pola. The first price has one
        // separator and a decimal comma, for 1234.5; the second has two separators and a decimal
        // point, for 12345678.9.
        const QByteArray wartosci[] = {kod, "Kawa " + kod, "1" + p.Separator + "234,50", "12" + p.Separator + "345" +
                                       p.Separator + "678.9", "Podstawowe", "kg", "1"};
        QByteArray linia;
        QStringList mapa;
        // The own format has a tab-separated place for each code from 0 to 78, so a value goes to
        // the index of its code. The delimited line holds just the seven values, and the map tells
        // which field each one is.
        if (p.Rodzaj == TQorAktual::PlikWlasny) {
            QList<QByteArray> l(79);
            for (size_t i = 0; i < std::size(pola); ++i)
                l[pola[i]] = wartosci[i];
            linia = l.join('\t');
        } else {
            for (size_t i = 0; i < std::size(pola); ++i) {
                linia += (i > 0 ? ";" : "") + wartosci[i];
                mapa << u"%1"_s.arg(pola[i], 3, 10, QChar(u'0'));
            }
        }
        ZapiszBajty(katalog.filePath(u"ceny.txt"_s), linia + "\r\n");
        opcje.BiezacyPlType = p.Strona;
        Uruchom(p.Rodzaj, katalog.filePath(u"ceny.txt"_s), p.Rodzaj == TQorAktual::PlikWlasny ? QString() : u";"_s,
                mapa);
        const QStringList dziennik = obsluga.Linie().mid(poczatekDziennika);
        EXPECT_TRUE(dziennik.filter(u"nie jest liczbą"_s).isEmpty()) << Wiersze(dziennik);
        EXPECT_EQ(Liczniki().DodaneTowary, 1);
        const QString k = QString::fromLatin1(kod);
        // Compared as Currency, since the database's text for the same amount may carry trailing
        // zeros, such as 1234.5000.
        EXPECT_EQ(Currency::FromString(Tekst(u"select CenaEw from Towar where Kod = :K"_s, {{u"K"_s, k}})),
                  Currency::FromString(u"1234.5"));
        EXPECT_EQ(Currency::FromString(Tekst(u"select CenaDet from Towar where Kod = :K"_s, {{u"K"_s, k}})),
                  Currency::FromString(u"12345678.9"));
    }

    // Groups of another size are no number of the notation: noted as ever.
    QList<QByteArray> l(79);
    l[0] = "300099";
    l[1] = "Herbata";
    // Only two digits follow the space here, and four precede it in the next price, so neither is
    // written in groups of three.
    l[18] = "12 34,50";
    l[19] = "1234 567";
    l[25] = "Podstawowe";
    l[27] = "kg";
    l[78] = "1";
    ZapiszBajty(katalog.filePath(u"ceny.txt"_s), l.join('\t') + "\r\n");
    opcje.BiezacyPlType = 7;
    Uruchom(TQorAktual::PlikWlasny, katalog.filePath(u"ceny.txt"_s), {}, {});
    const QStringList bledy = obsluga.Linie().mid(poczatekDziennika).filter(u"nie jest liczbą"_s);
    // An ASSERT, because the lines below index both entries.
    ASSERT_EQ(bledy.size(), 2) << Wiersze(obsluga.Linie().mid(poczatekDziennika));
    EXPECT_TRUE(bledy[0].contains(u"Pole 018 „Cena ewidencyjna”: „12 34,50” nie jest liczbą"_s)) << Wiersze(bledy);
    EXPECT_TRUE(bledy[1].contains(u"„1234 567” nie jest liczbą"_s)) << Wiersze(bledy);
}

TEST_P(ImportTowarowCaly, RecordEndSavesOnlyWhatChangedAndNotesTheRest)
{
    // The column name is put into the statement's text because SQL cannot bind an identifier; the
    // code is bound as a parameter.
    auto cena = [this](const QString& kolumna, const QString& kod) {
        return Tekst(u"select %1 from Towar where Kod = :K"_s.arg(kolumna), {{u"K"_s, kod}});
    };
    // Gross prices from the file become net for the prices the record gave.
    opcje.PolaPlikuTow.assign(79, 1);
    opcje.UstawOpcje(u"ParPoziomCenyZakImp"_s, u"1"_s);
    opcje.UstawOpcje(u"ParPoziomCenSprzImp"_s, u"1"_s);
    // Field 24 carries the tax rate in hundredths of a percent. With 2300, or 23%, the price 123
    // becomes 123 / 1.23 = 100 and 10 becomes 10 / 1.23 = 8.1301 at four decimals. With -1 no tax
    // is taken off and 123 stays 123.
    Importuj({Towar(u"100001"_s, u"Netto"_s, {{18, u"123"_s}, {19, u"10"_s}, {24, u"2300"_s}, {78, u"1"_s}}),
              Towar(u"100002"_s, u"Zwolniony"_s, {{18, u"123"_s}, {19, u"10"_s}, {24, u"-1"_s}, {78, u"1"_s}})});
    EXPECT_EQ(Currency::FromString(cena(u"CenaEw"_s, u"100001"_s)), Currency::FromInt(100));
    EXPECT_EQ(Currency::FromString(cena(u"CenaDet"_s, u"100001"_s)), Currency::FromString(u"8.1301"));
    EXPECT_EQ(Currency::FromString(cena(u"CenaEw"_s, u"100002"_s)), Currency::FromInt(123));
    // Switched back so that the cases below store prices as written; otherwise 3,49 in the file
    // would not equal the 3.49 in the database.
    opcje.UstawOpcje(u"ParPoziomCenyZakImp"_s, u"0"_s);
    opcje.UstawOpcje(u"ParPoziomCenSprzImp"_s, u"0"_s);

    // Existing goods: (record, options) -> counters and lines.
    opcje.PolaPlikuTow.assign(79, 0);
    for (const int pole : {0, 1, 19, 30, 31, 78})
        opcje.PolaPlikuTow[size_t(pole)] = 1;
    opcje.UstawOpcje(u"ParImportStanowMin"_s, QString::number(magazyn));
    // Every case starts from price 3.49, stock 10 and minimum 0. An unchanged item enters neither
    // count, while a change refused because updating is off counts as skipped. A change of stock
    // alone leaves a line; together with a price change it leaves none. A stock of -3 is passed
    // over unless ParImportStanowUjemnych is 1, but a minimum of -3 is written, so that case still
    // counts as updated.
    const struct {
        const char* opis;
        std::map<int, QString> pola;
        std::map<QString, QString> opcje;
        int poprawione, pominiete;
        QStringList linie;
        QString stan;
    } przypadki[] = {
        {"identical, updating off", {{19, u"3,49"_s}, {30, u"10"_s}}, {{u"ParAktualTow"_s, u"0"_s}}, 0, 0,
         {u"200002 | Cukier | Towar identyczny z towarem w bazie"_s}, u"10"_s},
        {"identical, updating on", {{19, u"3,49"_s}, {30, u"10"_s}}, {}, 0, 0, {u"200002 | Cukier | Bez zmian"_s},
         u"10"_s},
        {"changed, updating off: refused, skipped only", {{19, u"3,50"_s}}, {{u"ParAktualTow"_s, u"0"_s}}, 0, 1,
         {u"200002 | Cukier | Towar o tym kodzie już jest w bazie"_s}, u"10"_s},
        {"changed and stock", {{19, u"3,50"_s}, {30, u"4"_s}}, {}, 1, 0, {}, u"4"_s},
        {"negative stock passed over, minimum written", {{19, u"3,49"_s}, {30, u"-3"_s}, {31, u"-3"_s}}, {}, 1, 0,
         {u"200002 | Cukier | Zmieniono stan towaru"_s}, u"10"_s},
        {"negative stock with the option", {{19, u"3,49"_s}, {30, u"-3"_s}},
         {{u"ParImportStanowUjemnych"_s, u"1"_s}}, 1, 0, {u"200002 | Cukier | Zmieniono stan towaru"_s}, u"-3"_s},
        {"deleted with stock", {{19, u"3,49"_s}, {78, u"0"_s}}, {{u"ParPrzywrocUsuniety"_s, u"0"_s}}, 0, 0,
         {u"200002 | Cukier | Nie można usunąć towaru z niezerowym stanem lub blokadą"_s, u"200002 | Cukier | Bez zmian"_s},
         u"10"_s},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        // Rows and options are both set back, since a case can change either. The minimum is
        // included because one case leaves -3 in it.
        Baza().ExecSQL(u"update Towar set CenaDet = 3.49, Aktywny = 1"_s);
        Baza().ExecSQL(u"update Istw set StanMag = 10, StanMin = 0"_s);
        opcje.UstawOpcje(u"ParAktualTow"_s, u"1"_s);
        opcje.UstawOpcje(u"ParImportStanowUjemnych"_s, u"0"_s);
        opcje.UstawOpcje(u"ParPrzywrocUsuniety"_s, u"1"_s);
        // Applied after the defaults above, so that a case's own options win.
        for (const auto& [klucz, wartosc] : p.opcje)
            opcje.UstawOpcje(klucz, wartosc);
        std::map<int, QString> pola = p.pola;
        // Adds field 78 only where the case gives none, so the 0 of the deletion case survives.
        pola.try_emplace(78, u"1"_s);
        Importuj({Towar(u"200002"_s, u"Cukier"_s, pola)});
        EXPECT_EQ(Liczniki().PoprawioneTowary, p.poprawione);
        EXPECT_EQ(Liczniki().PominieteTowary, p.pominiete);
        EXPECT_EQ(Pominiete(), p.linie) << Wiersze(Pominiete());
        // Compared as numbers, because the same stock may be printed with or without decimals.
        EXPECT_EQ(Tekst(u"select StanMag from Istw I join Towar T on T.TowId = I.TowId where T.Kod = '200002'"_s)
                      .toDouble(),
                  p.stan.toDouble());
    }

    // Deleting goods free of stock deactivates them without a save.
    Baza().ExecSQL(u"update Istw set StanMag = 0"_s);
    opcje.UstawOpcje(u"ParPrzywrocUsuniety"_s, u"0"_s);
    // The record whose deletion was refused above, now with no stock left. The item becomes
    // inactive and counts as updated, yet the line still says that nothing changed, as no other
    // field differs.
    Importuj({Towar(u"200002"_s, u"Cukier"_s, {{19, u"3,49"_s}, {78, u"0"_s}})});
    EXPECT_EQ(Liczba(u"select Aktywny from Towar where Kod = '200002'"_s), 0);
    EXPECT_EQ(Liczniki().PoprawioneTowary, 1);
    EXPECT_EQ(Pominiete(), QStringList{u"200002 | Cukier | Bez zmian"_s});
}

// Values kept in notes rows of an existing goods item: the record saves it only when one differs from what
// is stored, and an equal one leaves "Bez zmian".
TEST_P(ImportTowarowCaly, NotesRowValuesDecideTheSaveOfAnExistingGoodsItem)
{
    opcje.PolaPlikuTow.assign(79, 0);
    for (const int pole : {0, 1, 19, 62, 67, 70, 75, 76, 78})
        opcje.PolaPlikuTow[size_t(pole)] = 1;
    const std::map<int, QString> zapisane = {{19, u"3,49"_s}, {62, u"250"_s}, {67, u"5"_s}, {70, u"1"_s},
                                             {75, u"1"_s},    {76, u"0"_s},   {78, u"1"_s}};
    // The price equals what SetUp stored, so the count of one update comes from the notes values
    // alone.
    Importuj({Towar(u"200002"_s, u"Cukier"_s, zapisane)});
    EXPECT_EQ(Liczniki().PoprawioneTowary, 1);
    // A goods module apart from the importer's, so the checks see what the database holds and not
    // values left in the importer.
    auto towar = TDmQORWDBase::Utworz<TDmQORTowar>(nullptr, &Wykazy());
    const int id = Liczba(u"select TowId from Towar where Kod = '200002'"_s);
    const struct {
        const char* opis;
        std::map<int, QString> pola;
    } przypadki[] = {
        {"all equal", {}},
        {"gramature", {{62, u"300"_s}}},
        {"production mark-up", {{67, u"7.5"_s}}},
        {"dish on scales", {{70, u"0"_s}}},
        {"OO", {{75, u"0"_s}}},
        {"MPP", {{76, u"1"_s}}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        std::map<int, QString> pola = zapisane;
        for (const auto& [pole, wartosc] : p.pola)
            pola[pole] = wartosc;
        Importuj({Towar(u"200002"_s, u"Cukier"_s, pola)});
        // With no replaced value the record equals the stored item: no update and one line. A
        // single difference turns both round.
        EXPECT_EQ(Liczniki().PoprawioneTowary, p.pola.empty() ? 0 : 1);
        EXPECT_EQ(Pominiete(), p.pola.empty() ? QStringList{u"200002 | Cukier | Bez zmian"_s} : QStringList{})
            << Wiersze(Pominiete());
        // All five values are read back in every case, so a save caused by one of them that
        // disturbed another would show.
        towar->Wczytaj(id);
        EXPECT_EQ(towar->PodajGramature(), pola[62].toDouble());
        EXPECT_EQ(towar->PodajNarzutProcKosztowProd(), pola[67].toDouble());
        EXPECT_EQ(towar->CzyDanieNaWage(), pola[70] == u"1"_s);
        EXPECT_EQ(towar->CzyPodlegaOO(), pola[75] == u"1"_s);
        EXPECT_EQ(towar->CzyPodlegaMPP(), pola[76] == u"1"_s);
        // The next case starts from the values set first.
        Importuj({Towar(u"200002"_s, u"Cukier"_s, zapisane)});
    }
}

// Sets two early ends side by side. A stop confirmed by the operator ends the run without the
// stock notice, while an abort in the question about a refused record ends it with the notice.
TEST_P(ImportTowarowCaly, RunEnds)
{
    opcje.PolaPlikuTow.assign(79, 1);
    const QString uwaga = u"Wykonano import stanów magazynowych"_s;
    auto linie = [] {
        QStringList wynik;
        for (int i = 1; i <= 4; ++i)
            wynik << Towar(QString::number(100000 + i), u"Towar "_s + QString::number(i),
                           {{30, u"5"_s}, {78, u"1"_s}});
        return wynik;
    };
    auto towary = [this] { return Liczba(u"select count(*) from Towar where Kod like '1%'"_s); };
    // Stock goes first because its rows are found through the goods, and the subselect would find
    // nothing once those were deleted. Clearing Pytania keeps the questions of an earlier run out
    // of the notice checks.
    auto wyczysc = [this] {
        Baza().ExecSQL(u"delete from Istw where TowId in (select TowId from Towar where Kod like '1%')"_s);
        Baza().ExecSQL(u"delete from Towar where Kod like '1%'"_s);
        obsluga.Pytania.clear();
    };

    // A stop confirmed at record 3 keeps records 1 and 2, nothing of 3, and no line for it.
    wyczysc();
    // Recognises the stop question by its exact text and confirms it; every other question gets 1.
    obsluga.Odpowiedz = [](const QString& tekst, const QString&, int) {
        return tekst == u"Czy na pewno chcesz przerwać aktualizację?"_s ? Tak : 1;
    };
    // Requests the stop while the run is under way, which the test could not do from outside,
    // since Importuj returns only when the run is over.
    obserwator = [this](TImportTowarow& imp) {
        if (imp.NumerRekordu() == 2)
            praca->UstawStan(TQorAktual::StanPrzerwij);
    };
    Importuj(linie());
    // Left in place, the observer would stop the next import too.
    obserwator = {};
    EXPECT_EQ(towary(), 2);
    EXPECT_EQ(Liczniki().DodaneTowary, 2);
    EXPECT_EQ(Pominiete(), QStringList());
    EXPECT_TRUE(obsluga.Pytania.filter(uwaga).isEmpty());

    // The trigger below uses raise(abort, ...), which is SQLite's own syntax.
    if (GetParam() != TSilnikBazy::SQLite)
        return;
    // The operator aborts in the save question of record 3: a normal end, with the stock notice.
    wyczysc();
    // Refuses record 3 alone, so records 1 and 2 are already stored when the question comes up.
    Wyzwalacz(u"create trigger ZlyTowar before insert on Towar when new.Kod = '100003' "
                   u"begin select raise(abort, 'odmowa'); end"_s);
    obsluga.Odpowiedz = [](const QString& tekst, const QString&, int) {
        return tekst.startsWith(u"Zignorować ten towar"_s) ? Przerwij : 1;
    };
    // The operator closes the goods card without a change.
    obsluga.Edycja = [](TDmQORElement&) { return false; };
    Importuj(linie());
    obsluga.Edycja = {};
    EXPECT_TRUE(praca->PodajBladPracy().isEmpty()) << praca->PodajBladPracy().toStdString();
    // Two and not three: the trigger would accept record 4, but the run ends at the question about
    // record 3.
    EXPECT_EQ(towary(), 2);
    EXPECT_EQ(Liczniki().DodaneTowary, 2);
    EXPECT_EQ(Pominiete(), QStringList{u"100003 | Towar 3 | Błąd dodania towaru"_s});
    EXPECT_EQ(obsluga.Pytania.filter(uwaga).size(), 1);
    Baza().ExecSQL(u"drop trigger ZlyTowar"_s);
}

// A stock row the database refuses skips its own record with the database's reason, as a refused goods row
// does: nothing of the record is stored, the records after it are, and the run ends well; for a new goods item
// and for a stored one.
TEST_P(ImportTowarowCaly, AStockRowTheDatabaseRefusesSkipsItsRecordAlone)
{
    opcje.PolaPlikuTow.assign(79, 1);
    QStringList linie;
    for (int i = 1; i <= 4; ++i)
        linie << Towar(QString::number(100000 + i), u"Towar "_s + QString::number(i), {{30, u"5"_s}, {78, u"1"_s}});
    // Gives 1 when item 100002 has its stock of 5 and 0 when it has not.
    const auto stanDrugiego = [this] {
        return Liczba(u"select count(*) from Istw where StanMag = 5 and TowId = (select TowId from Towar where Kod = '100002')"_s);
    };
    // Checks that one record alone was refused and that the run ended without an error. Notes of a
    // stock change are removed first, since accepted records of stored goods can leave them. A
    // failed ASSERT leaves only this lambda, so the test goes on after it.
    const auto jedenPowod = [this](const QString& poczatek) {
        QStringList pominiete = Pominiete();
        pominiete.removeIf([](const QString& linia) { return linia.endsWith(u"| Zmieniono stan towaru"_s); });
        ASSERT_EQ(pominiete.size(), 1) << pominiete.join(u'\n').toStdString();
        EXPECT_TRUE(pominiete[0].startsWith(poczatek) && pominiete[0].contains(u"odmowa zapisu"_s))
            << pominiete[0].toStdString();
        EXPECT_TRUE(praca->PodajBladPracy().isEmpty()) << praca->PodajBladPracy().toStdString();
        EXPECT_EQ(Liczniki().PominieteTowary, 1);
    };
    // Matches a stock of 5 for item 100002 and nothing else. The subselect finds the item by its
    // code, so for a new item the refusal can come only once its goods row is written, and that
    // row then has to be withdrawn.
    const QString odmowa = u"new.StanMag = 5 and new.TowId = (select TowId from Towar where Kod = '100002')"_s;

    obsluga.Pytania.clear();
    OdmowZapisu(u"Istw"_s, odmowa);
    Importuj(linie);
    jedenPowod(u"100002 | Towar 2 | Błąd dodania towaru: "_s);
    EXPECT_EQ(Liczniki().DodaneTowary, 3);
    EXPECT_EQ(Liczba(u"select count(*) from Towar where Kod = '100002'"_s), 0);
    // SetUp leaves stocks of 10, 10 and 3, so rows with 5 come from this test alone: four records
    // less the refused one.
    EXPECT_EQ(Liczba(u"select count(*) from Istw where StanMag = 5"_s), 3);
    EXPECT_EQ(obsluga.Pytania.filter(u"Wykonano import stanów magazynowych"_s).size(), 1);

    ZezwolNaZapis(u"Istw"_s);
    // Without the refusal this run completes item 100002, so the next one meets four stored goods.
    Importuj(linie);
    ASSERT_EQ(stanDrugiego(), 1);
    // With 5 already stored, the next run would have no stock to write and nothing to be refused.
    // From 0, three items must reach 5 while the second is seen to stay at 0.
    Baza().ExecSQL(u"update Istw set StanMag = 0 where TowId in (select TowId from Towar where Kod like '10000%')"_s);
    OdmowZapisu(u"Istw"_s, odmowa);
    Importuj(linie);
    jedenPowod(u"100002 | Towar 2 | Błąd zapisu towaru: "_s);
    EXPECT_EQ(Liczniki().PoprawioneTowary, 3);
    EXPECT_EQ(stanDrugiego(), 0);
    EXPECT_EQ(Liczba(u"select count(*) from Istw where StanMag = 5"_s), 3);
}

// A disk that takes nothing more once the run closes its files: the skipped-records lines still buffered then
// would be lost, so the run ends with the write error, not as if the file held them.
TEST_P(ImportTowarowCaly, ASkippedRecordsFileTheDiskCannotTakeEndsTheRunWithTheWriteError)
{
    rlimit przed{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &przed), 0);
    // A write past RLIMIT_FSIZE raises SIGXFSZ, which by default ends the process. With the signal
    // ignored, the write fails with an error instead, and the import can report it.
    const auto sygnal = std::signal(SIGXFSZ, SIG_IGN);
    // The limit falls only at the log line for closing the import file, so the run gets through
    // its record first and just the writes after that point fail.
    obsluga.PoDzienniku = [przed](const QString& linia) {
        if (linia != u"zamykanie pliku importu"_s)
            return;
        // Only the soft limit is lowered. An unprivileged process may raise that again up to the
        // hard limit, but could not undo a lowered hard limit.
        rlimit pelny = przed;
        pelny.rlim_cur = 0;
        ::setrlimit(RLIMIT_FSIZE, &pelny);
    };
    Importuj({Towar(u"1"_s, u"Krótki kod"_s, {{78, u"1"_s}})});
    ::setrlimit(RLIMIT_FSIZE, &przed);
    // The limit is restored before the signal's former handling; the other way round, a file write
    // in between could end the process.
    std::signal(SIGXFSZ, sygnal);
    obsluga.PoDzienniku = {};
    ASSERT_EQ(Pominiete().size(), 1) << obsluga.Linie().join(u'\n').toStdString();
    EXPECT_TRUE(praca->PodajBladPracy().startsWith(u"Błąd zapisu pliku"_s)) << praca->PodajBladPracy().toStdString();
    EXPECT_TRUE(obsluga.Pytania.contains(u"BŁĄD: "_s + praca->PodajBladPracy()))
        << obsluga.Pytania.join(u'\n').toStdString();
}

TEST_P(ImportTowarowCaly, ASupplierRemovedAfterTheRunFoundHimFailsTheRecord)
{
    // Another program removes the supplier once the run's start has found him by his NIP.
    obserwator = [this](TImportTowarow&) {
        Baza().ExecSQL(u"delete from Kontrahent where KontrId = :K"_s, {{u"K"_s, dostawca}});
    };
    Importuj({Towar(u"100001"_s, u"Sok"_s,
                    {{19, u"4,50"_s}, {25, u"Napoje"_s}, {27, u"l"_s}, {34, u"("_s + NipDostawcy + u")"_s}})});
    obserwator = {};
    // Here the run itself ends with an error, unlike after a refused stock row. The line is read
    // from the file on disk, which shows that it was written all the same.
    EXPECT_FALSE(praca->PodajBladPracy().isEmpty());
    EXPECT_EQ(PlikPominietych(), QStringList{u"100001 | Sok | Błąd aktualizacji"_s});
    EXPECT_EQ(Liczba(u"select count(*) from Dostawca where KontrId = :K"_s, {{u"K"_s, dostawca}}), 0);
}

TEST_P(ImportTowarowCaly, FieldsOfTheSecondHalfAsTheRecordCarriesThem)
{
    opcje.PolaPlikuTow.assign(79, 1);
    opcje.JestSklepInternetowy = true;
    QStringList stan;
    // Reads the values from the importer's own goods object during the run, so they show how the
    // fields were taken, not what a later load returns. The order of this list must match the
    // expected list below.
    obserwator = [&](TImportTowarow& imp) {
        TDmQORTowar& t = imp.Towar();
        TMacSetOfIntegers drukarki;
        t.PodajNumeryDrukarek(drukarki);
        QStringList nr;
        for (int i = 0; i < drukarki.GetCount(); ++i)
            nr << QString::number(drukarki.GetValues(i));
        stan = QStringList{
            t.PodajZdjecie(),
            t.PodajRabatNaKasach().ToShortString(),
            nr.join(u','),
            QString::number(t.PodajUwagiDoDostaw().count(u"\r\n"_s)),
            QString::number(t.PodajWage()),
            t.PodajIleNaPalecie().ToShortString(),
            t.PodajMinRabatZReki().ToShortString(),
            QString::number(t.CzyWysylacNaUrzadzenia()),
            t.PodajKodCN(),
            QString::number(t.PodajLiczbeAkcyz()),
            QString::number(t.PodajJakieZmianyCen()),
            t.PodajAtrybutyGastro(),
            QString::number(t.PodajNarzutProcKosztowProd()),
            TdtTools::ToString(t.PodajNowoscOd()),
            TdtTools::ToString(t.PodajWyprzedazDo()),
            QString::number(t.PodajWysylacNaSklepInternetowy()) + t.PodajNazweSklepInter() +
                QString::number(t.CzyAktywnyWSklepieInt()),
            QString::number(t.CzyPodlegaOO()),
            t.PodajGrupeGTU(),
        };
    };
    // Mixes usable and unusable values in one record to show that a bad one costs only itself:
    // 999, the x among the printers and the weight abc are noted, and the item is still added.
    Importuj({Towar(u"100001"_s, u"Wino"_s,
                    {{23, u"1"_s},
                     {35, u"foto.jpg"_s},
                     {36, u"999"_s},
                     {37, u"5"_s},
                     {38, u"(2|x|5)"_s},
                     {39, u"a##EOL##b##EOL##c"_s},
                     {40, u"abc"_s},
                     {45, u"12.5"_s},
                     {46, u"5"_s},
                     {47, u"10"_s},
                     {50, u"3"_s},
                     {54, u"2204.21 00"_s},
                     {55, u"1"_s},
                     {56, u"(2204|1|0,5|10|Wino|W1)"_s},
                     {57, u"2"_s},
                     {58, u"x##EOL##"_s},
                     {67, u"5"_s},
                     {68, u"05.03.2024"_s},
                     {71, u"20240301"_s},
                     {72, u"( 1 | Sklep | 1 )"_s},
                     {75, u"1"_s},
                     {77, u"GTU_01"_s},
                     {78, u"1"_s}})});
    obserwator = {};
    // The discount 5 becomes 0.05, the printers (2|x|5) keep 2 and 5, and two ##EOL## marks give
    // two line breaks. The weight abc becomes 0, and 2204.21 00 loses its dot and space. Both
    // 05.03.2024 and 20240301 are read as dates, and the spaces inside ( 1 | Sklep | 1 ) fall
    // away.
    EXPECT_EQ(stan, (QStringList{u"foto.jpg"_s, u"0.05"_s, u"2,5"_s, u"2"_s, u"0"_s, u"12.5"_s, u"0.05"_s, u"0"_s,
                                 u"22042100"_s, u"1"_s, u"2"_s, u"x\r\n"_s, u"5"_s, u"2024-03-05"_s, u"2024-03-01"_s,
                                 u"1Sklep1"_s, u"1"_s, u"GTU_01"_s}))
        << Wiersze(stan);
    EXPECT_EQ(Pominiete(),
              (QStringList{u"100001 | Wino | 999 nie jest kodem dodatkowym towaru: Wino"_s,
                           u"100001 | Wino | Błąd w polu numerów drukarek: (2|x|5)"_s,
                           u"100001 | Wino | Pole 040 „Waga”: „abc” nie jest liczbą całkowitą"_s,
                           u"100001 | Wino | Pole 056 „Akcyza”: kod CN „2204” pierwszego składnika "
                           u"zastąpiono kodem CN towaru „22042100”"_s}))
        << Wiersze(Pominiete());
    EXPECT_EQ(Liczniki().DodaneTowary, 1);
    EXPECT_EQ(Liczniki().DodaneGrupyAkcyzowe, 1);
    EXPECT_EQ(Liczba(u"select count(*) from TowAkcyza"_s), 1);

    // Records abandoned by a field step: reported, not saved, not counted.
    const struct {
        int pole;
        QString wartosc;
        QString powod;
    } porzucone[] = {
        {34, u"5260250274"_s, u"Błąd w polu NIP-ów dostawców"_s},
        {72, u"(1|Sklep|1"_s, u"Sklep internetowy"_s},
        {73, u"(0|0|2,5"_s, u"Straty towaru"_s},
    };
    // The supplier list has no brackets and the other two values lack the closing one. Such a
    // fault gives up the whole record, while the bad values in the record above were only noted.
    for (const auto& p : porzucone) {
        // The records leave the shop field empty but the one case: that changes nothing.
        Importuj({Towar(u"100002"_s, u"Porzucony"_s, {{p.pole, p.wartosc}, {33, NipProducenta}, {78, u"1"_s}})});
        EXPECT_EQ(Pominiete(), QStringList{u"100002 | Porzucony | "_s + p.powod}) << p.pole;
        EXPECT_EQ(Liczniki().DodaneTowary + Liczniki().PoprawioneTowary + Liczniki().PominieteTowary, 0) << p.pole;
        EXPECT_EQ(Liczba(u"select count(*) from Towar where Kod = '100002'"_s), 0) << p.pole;
    }
    // Field 33 marked the producer all the same.
    EXPECT_EQ(Liczba(u"select Producent from Kontrahent where KontrId = :K"_s, {{u"K"_s, producent}}), 1);

    // A line that ends at field 31 is saved with what it carried.
    QStringList krotka = QStringList(31);
    // Thirty-one entries make a line with codes 0 to 30 and nothing after them, although all 79
    // fields are switched on.
    krotka[0] = u"100003"_s;
    krotka[1] = u"Krótki"_s;
    krotka[19] = u"7"_s;
    obsluga.Odpowiedz = [](const QString&, const QString&, int) { return Zignoruj; };
    Importuj({krotka.join(u'\t')});
    EXPECT_EQ(Liczba(u"select count(*) from Towar where Kod = '100003' and CenaDet = 7"_s), 1);
}

// GoogleTest runs a TEST_P only for parameter values supplied to its fixture. This also covers the
// test of the same fixture defined further down, since the two are matched when the tests are
// registered at run time.
TRELVO_NA_OBU_SILNIKACH(ImportTowarowCaly);

// A shop of a chain: the installation knows the chain before the configuration module is made.
class ImportTowarowCalySklepu : public ImportTowarowCaly
{
protected:
    void SetUp() override
    {
        Ustawienia::Instalacji()->setValue(u"Instalacja/LiczbaSklepowSieci"_s, 5);
        ImportTowarowCaly::SetUp();
        if (IsSkipped())
            return;
        // Has to follow the base SetUp, which prepares the database. The groups are read again
        // afterwards so that the lists already loaded do not keep the state from before the shop
        // number was written.
        Baza().ZapiszWartoscKonfiguracji(u"Firma"_s, u"NrSklepu"_s, u"3"_s);
        Wykazy().WczytajWszystkieGrupy();
        // Records each message box as title, colon and text and answers yes, so no window waits
        // for an operator. The former handler is kept for TearDown, because this one refers to the
        // fixture object.
        FPoprzednia = TxTools::UstawObslugeMsgBox([this](const QString& tekst, const QString& tytul, int) {
            Okna << tytul + u": "_s + tekst;
            return Tak;
        });
    }
    // The handler holds a pointer to this fixture and the setting belongs to the installation, so
    // either, if left behind, would reach into tests that run later.
    void TearDown() override
    {
        TxTools::UstawObslugeMsgBox(FPoprzednia);
        ImportTowarowCaly::TearDown();
        Ustawienia::Instalacji()->remove(u"Instalacja/LiczbaSklepowSieci"_s);
    }

    QStringList Okna;
    TxTools::TObslugaMsgBox FPoprzednia;
};

// A shop never brings a central goods item back: the import's restore is refused with its reason, the item
// stays deleted, a later save does not revive it and the record counts as neither updated nor skipped.
TEST_P(ImportTowarowCalySklepu, ARefusedRestoreKeepsACentralGoodsItemDeleted)
{
    // Makes 200002 a deleted item with a central code, the state in which a restore is tried and
    // refused.
    Baza().ExecSQL(u"update Towar set Aktywny = 0, CKU = 'C200002' where Kod = '200002'"_s);
    opcje.PolaPlikuTow.assign(79, 0);
    for (const int pole : {0, 1, 19, 78})
        opcje.PolaPlikuTow[size_t(pole)] = 1;
    opcje.UstawOpcje(u"ParPrzywrocUsuniety"_s, u"1"_s);
    opcje.UstawOpcje(u"ParAktualTow"_s, u"1"_s);
    // The price equals the stored one, so the restore is the only change this record could bring,
    // and its refusal leaves both counters at 0.
    Importuj({Towar(u"200002"_s, u"Cukier"_s, {{19, u"3,49"_s}, {78, u"0"_s}})});
    EXPECT_EQ(Liczba(u"select Aktywny from Towar where Kod = '200002'"_s), 0);
    EXPECT_TRUE(Okna.contains(
        u"Towar centralny: Nie można przywrócić towaru centralnego.\nSkontaktuj się z centralą."_s))
        << Wiersze(Okna);
    // value(0) gives an empty string for an empty list, so a missing line fails the check instead
    // of reading out of range.
    EXPECT_EQ(Pominiete().value(0), u"200002 | Cukier | Nie można przywrócić towaru centralnego"_s)
        << Wiersze(Pominiete());
    EXPECT_EQ(Liczniki().PoprawioneTowary, 0);
    EXPECT_EQ(Liczniki().PominieteTowary, 0);
    // Another field changed: the save goes on and keeps the item deleted.
    Importuj({Towar(u"200002"_s, u"Cukier"_s, {{19, u"3,99"_s}, {78, u"0"_s}})});
    EXPECT_EQ(Liczba(u"select Aktywny from Towar where Kod = '200002'"_s), 0);
    EXPECT_EQ(Pominiete().value(0), u"200002 | Cukier | Nie można przywrócić towaru centralnego"_s)
        << Wiersze(Pominiete());
}

// The tests of the derived fixture form a suite of their own, which the instantiation for the base
// fixture does not cover.
TRELVO_NA_OBU_SILNIKACH(ImportTowarowCalySklepu);

// A new goods item with suppliers is saved twice more to link them: each of those saves is an update of what
// the first one wrote, not of every field as though it changed from nothing.
TEST_P(ImportTowarowCaly, ResavingANewGoodsItemToLinkItsSuppliersRegistersNoFieldAsChanged)
{
    // Lists the changes registered for an item in the order of ZmId, each as action, text, slash
    // and second id. An empty text or id still leaves its spaces, which the expected strings have
    // to repeat.
    auto zmiany = [this](const QString& kod) {
        QStringList wynik;
        TKMQuery q;
        Baza().PowiazQuery(q);
        q.SetSQL(u"select Z.Akcja, Z.Tekst, Z.TabId2 from Zmiana Z join Towar T on T.TowId = Z.TabId "
                 u"where T.Kod = :K order by Z.ZmId"_s);
        q.ParamByName(u"K"_s).SetAsString(kod);
        for (q.Open(); !q.GetEof(); q.Next())
            wynik << q.FieldByName(u"Akcja"_s).GetAsString() + u' ' +
                         q.FieldByName(u"Tekst"_s).GetAsString() + u" / "_s +
                         q.FieldByName(u"TabId2"_s).GetAsString();
        return wynik;
    };
    opcje.PolaPlikuTow.assign(79, 0);
    for (const int pole : {0, 1, 19, 25, 27, 34, 78})
        opcje.PolaPlikuTow[size_t(pole)] = 1;
    // Both items share these values, so what is registered for the second beyond the first comes
    // from its suppliers.
    const std::map<int, QString> pola = {{19, u"4,50"_s}, {25, u"Napoje"_s}, {27, u"l"_s}, {78, u"1"_s}};
    std::map<int, QString> zDostawcami = pola;
    zDostawcami[34] = u"(5260250274|7740001454)"_s;
    Importuj(
        {Towar(u"100001"_s, u"Bez dostawców"_s, pola), Towar(u"100002"_s, u"Z dostawcami"_s, zDostawcami)});
    ASSERT_EQ(Liczniki().DodaneTowary, 2);
    // The registered text holds 12 characters of the name: Bez dostawców has 13 and loses its last
    // letter, while Z dostawcami has 12 and stays whole.
    EXPECT_EQ(zmiany(u"100001"_s), QStringList({u"201 Bez dostawcó / "_s, u"219  / "_s}))
        << Wiersze(zmiany(u"100001"_s));
    // The same two entries as for the item without suppliers, then one with an empty text for each
    // of the two further saves.
    EXPECT_EQ(zmiany(u"100002"_s),
              QStringList({u"201 Z dostawcami / "_s, u"219  / "_s, u"204  / "_s, u"204  / "_s}))
        << Wiersze(zmiany(u"100002"_s));
    EXPECT_EQ(
        Liczba(u"select count(*) from Dostawca D join Towar T on T.TowId = D.TowId where T.Kod = '100002'"_s),
        2);
}
