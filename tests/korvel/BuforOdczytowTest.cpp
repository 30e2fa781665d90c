#include "platform/korvel/MSqlBuforOdczytow.h"

#include <gtest/gtest.h>

#include <limits>
#include <malloc.h>

using namespace Qt::StringLiterals;

namespace
{

std::shared_ptr<TMSqlBuforOdczytow::TRegula> Regula(const QString& klucz, const QString& id,
                                                    const QString& tabela)
{
    auto regula = std::make_shared<TMSqlBuforOdczytow::TRegula>();
    regula->Klucz = klucz;
    regula->Id = id;
    regula->Tabele = {tabela};
    return regula;
}

QString Znacznik(int numer)
{
    return u"$"_s + QString::number(numer);
}

// An answer of one column and one row as a look-up's cursor leaves it kept, read now; with `id` >= 0 its
// row's id as a rule's look-up names it.
std::shared_ptr<TMSqlBuforOdczytow::TWpis>
Wpis(const TMSqlBuforOdczytow& bufor, const QString& kolumna, const QVariant& wartosc,
     std::shared_ptr<const TMSqlBuforOdczytow::TSlowa> slowa,
     std::shared_ptr<const TMSqlBuforOdczytow::TRegula> regula = {}, const QString& wartoscKlucza = {},
     qint64 id = -1)
{
    auto wpis = std::make_shared<TMSqlBuforOdczytow::TWpis>();
    wpis->Nazwy = {kolumna};
    wpis->Wiersze = {{wartosc}};
    if (id >= 0)
        wpis->Idy = {id};
    wpis->Od = bufor.Znacznik();
    wpis->Slowa = std::move(slowa);
    wpis->Regula = std::move(regula);
    const QVariant klucz{wartoscKlucza};
    wpis->WartoscKlucza = TMSqlBuforOdczytow::WartoscKlucza(&klucz);
    return wpis;
}

// A run holding one transaction over a whole file looks up each record's code and then writes the record's
// row by its id: the answer goes at once, and what the buffer keeps to find it must go with it, or a long
// import grows without bound.
TEST(BuforOdczytow, DlugiPrzebiegWGranicach)
{
    TMSqlBuforOdczytow bufor;
    const auto regula = Regula(u"kod"_s, u"towid"_s, u"towar"_s);
    const auto slowa = TMSqlBuforOdczytow::SlowaTekstu(u"select TowId from Towar where Kod = $1"_s);
    const QString zapis = u"update Towar set Nazwa = $1 where TowId = $2"_s;
    const QStringList nazwy{u"Nazwa"_s, u"TowId"_s};
    const std::function<QString(int)> znacznik = Znacznik;

    int znalezione = 0;
    const auto przebieg = [&](int od, int ile) {
        for (int i = od; i < od + ile; ++i) {
            const QString kod = u"KOD-%1"_s.arg(i, 8, 10, QChar(u'0'));
            auto wpis = Wpis(bufor, u"TowId"_s, qint64(i), slowa, regula, kod, i);
            const QString klucz = u"select TowId from Towar where Kod = $1\x1f"_s + kod;
            bufor.Zachowaj(klucz, std::move(wpis));
            znalezione += bufor.Znajdz(klucz) != nullptr;
            const QVariant nazwa{u"x"_s}, id{qint64(i)};
            const QVariant* wartosci[] = {&nazwa, &id};
            bufor.PoPoleceniu(u"update"_s, {}, zapis, nazwy, wartosci, znacznik);
            ASSERT_FALSE(bufor.Znajdz(klucz)) << "the write of the row found drops the answer";
        }
    };
    przebieg(0, 50000);
    const size_t po = mallinfo2().uordblks;
    przebieg(50000, 200000);
    const double wzrostMB = (double(mallinfo2().uordblks) - double(po)) / 1e6;
    EXPECT_LT(wzrostMB, 8.0);
    EXPECT_GT(znalezione, 240000) << "the look-ups were kept";
}

// What the buffer works out of a write's text once is its own to each list of parameter names: the same
// text the engine runs may come of statements naming their values otherwise, and a write that does not
// name the look-up's column may touch any of its rows.
TEST(BuforOdczytow, TenSamTekstInneNazwy)
{
    TMSqlBuforOdczytow bufor;
    const auto regula = Regula(u"kod"_s, u"kod"_s, u"towar"_s);
    regula->TylkoTabele = true;
    const QString odczyt = u"select Nazwa from Towar where Kod = $1"_s;
    const auto slowa = TMSqlBuforOdczytow::SlowaTekstu(odczyt);
    const std::function<QString(int)> znacznik = Znacznik;
    const auto zachowaj = [&](const QString& kod) {
        auto wpis = Wpis(bufor, u"Nazwa"_s, u"n"_s, slowa, regula, kod);
        const QString klucz = odczyt + u"\x1f"_s + kod;
        bufor.Zachowaj(klucz, std::move(wpis));
        return klucz;
    };
    const QString zapis = u"update Towar set Nazwa = $1 where Kod = $2"_s;
    const QVariant nazwa{u"x"_s}, inny{u"B"_s};
    const QVariant* wartosci[] = {&nazwa, &inny};
    const QString kluczA = zachowaj(u"A"_s);

    bufor.PoPoleceniu(u"update"_s, {}, zapis, {u"Nazwa"_s, u"Kod"_s}, wartosci, znacznik);
    EXPECT_TRUE(bufor.Znajdz(kluczA)) << "a write of code B leaves the answer of code A";
    bufor.PoPoleceniu(u"update"_s, {}, zapis, {u"Cena"_s, u"Nazwa"_s}, wartosci, znacznik);
    EXPECT_FALSE(bufor.Znajdz(kluczA)) << "the same text naming no code may have written A";

    // The rules are placed by their tables anew after a clearing: a write of A drops A's answer again.
    bufor.PoPoleceniu(u"truncate"_s, {}, u"truncate Towar"_s, {}, {}, znacznik);
    const QString znowuA = zachowaj(u"A"_s);
    ASSERT_TRUE(bufor.Znajdz(znowuA));
    const QVariant kodA{u"A"_s};
    const QVariant* wartosciA[] = {&nazwa, &kodA};
    bufor.PoPoleceniu(u"update"_s, {}, zapis, {u"Nazwa"_s, u"Kod"_s}, wartosciA, znacznik);
    EXPECT_FALSE(bufor.Znajdz(znowuA)) << "the write of code A after the clearing drops its answer";
}

// A write names a look-up's value as the key's text does, whatever type either bound it as: a whole number
// and its digits are one value, digits written otherwise ("05", " 5") another, and a null only a null.
TEST(BuforOdczytow, WartoscKluczaJakJejTekst)
{
    const QString odczyt = u"select Nazwa from Towar where Kod = $1"_s;
    const QString zapis = u"update Towar set Nazwa = $1 where Kod = $2"_s;
    const std::function<QString(int)> znacznik = Znacznik;
    struct TPrzypadek {
        QVariant Odczytany, Zapisany;
        bool Usuwa;
    };
    const TPrzypadek przypadki[] = {
        {u"5"_s, qint64(5), true},
        {5, u"5"_s, true},
        {qint64(-7), -7, true},
        {u"05"_s, qint64(5), false},
        {u" 5"_s, 5, false},
        {u"5"_s, u"5"_s, true},
        {u"99999999999999999999"_s, u"99999999999999999999"_s, true},
        {u"0"_s, 0, true},
        {u"-0"_s, 0, false},
        {u"-9223372036854775808"_s, std::numeric_limits<qint64>::min(), true},
        {u"9223372036854775808"_s, u"9223372036854775808"_s, true},
        {QVariant(), QVariant(), true},
        {QVariant(), u""_s, false},
        {u"A"_s, u"a"_s, false},
    };
    for (const TPrzypadek& p : przypadki) {
        SCOPED_TRACE((p.Odczytany.toString() + u" / "_s + p.Zapisany.toString()).toStdString());
        TMSqlBuforOdczytow bufor;
        auto regula = Regula(u"kod"_s, u"kod"_s, u"towar"_s);
        regula->TylkoTabele = true;
        auto wpis = Wpis(bufor, u"Nazwa"_s, u"n"_s, TMSqlBuforOdczytow::SlowaTekstu(odczyt), regula);
        wpis->WartoscKlucza = TMSqlBuforOdczytow::WartoscKlucza(&p.Odczytany);
        const QString klucz = odczyt + u"\x1f"_s;
        bufor.Zachowaj(klucz, std::move(wpis));
        const QVariant nazwa{u"x"_s};
        const QVariant* wartosci[] = {&nazwa, &p.Zapisany};
        bufor.PoPoleceniu(u"update"_s, {}, zapis, {u"Nazwa"_s, u"Kod"_s}, wartosci, znacznik);
        EXPECT_EQ(bufor.Znajdz(klucz) == nullptr, p.Usuwa);
    }
}

// The tables and columns written are kept in lists each read goes through: a write after a read makes it
// stale by the table, or by a column it reads, and by nothing else.
TEST(BuforOdczytow, ZapisyPoOdczycie)
{
    TMSqlBuforOdczytow bufor;
    const std::function<QString(int)> znacznik = Znacznik;
    const auto slowa = TMSqlBuforOdczytow::SlowaTekstu(u"select Nazwa from Towar where Kod = $1"_s);
    const QVariant a{u"a"_s}, b{qint64(7)};
    const QVariant* wartosci[] = {&a, &b};
    const auto odczyt = [&] { return bufor.Znacznik(); };
    const auto zapisz = [&](const QString& slowo, const QString& tekst) {
        bufor.PoPoleceniu(slowo, slowo == u"insert"_s ? u"Magazyn"_s : QString(), tekst, {u"A"_s, u"B"_s},
                          wartosci, znacznik);
    };
    quint64 od = odczyt();
    zapisz(u"update"_s, u"update Magazyn set Nazwa = $1 where Id = $2"_s);
    zapisz(u"insert"_s, u"insert into Magazyn (Nazwa, Id) values ($1, $2)"_s);
    zapisz(u"update"_s, u"update Towar set Cena = $1 where Id = $2"_s);
    EXPECT_FALSE(bufor.Przestarzaly(od, *slowa)) << "other tables, a column it does not read";
    zapisz(u"update"_s, u"update Towar set Nazwa = $1 where Id = $2"_s);
    EXPECT_TRUE(bufor.Przestarzaly(od, *slowa)) << "a column it reads";
    od = odczyt();
    EXPECT_FALSE(bufor.Przestarzaly(od, *slowa)) << "a read after the writes";
    zapisz(u"update"_s, u"update Magazyn set Nazwa = $1 where Id = $2"_s);
    EXPECT_FALSE(bufor.Przestarzaly(od, *slowa));
    zapisz(u"delete"_s, u"delete from Towar where Id = $2"_s);
    EXPECT_TRUE(bufor.Przestarzaly(od, *slowa)) << "a write of its table again";
    od = odczyt();
    zapisz(u"update"_s, u"update Towar set Cena = $1 where Id = $2"_s);
    EXPECT_FALSE(bufor.Przestarzaly(od, *slowa)) << "the column written before, written again";
    zapisz(u"update"_s, u"update Towar set Nazwa = $1 where Id = $2"_s);
    EXPECT_TRUE(bufor.Przestarzaly(od, *slowa)) << "its column written again";
}

// What a write's text tells of a rule is kept per rule while the rule lives: a rule made anew (a
// connection's rules are, when its list of them changes) reading other columns is judged by its own.
TEST(BuforOdczytow, RegulaNaNowoWlasnymiKolumnami)
{
    TMSqlBuforOdczytow bufor;
    const std::function<QString(int)> znacznik = Znacznik;
    const QString zapis = u"update Towar set Cena = $1 where TowId = $2"_s;
    const QVariant cena{qint64(10)}, id{qint64(5)};
    const QVariant* wartosci[] = {&cena, &id};
    const auto zachowaj = [&](const QString& odczyt) {
        auto regula = Regula(u"kod"_s, u"towid"_s, u"towar"_s);
        regula->Kolumny = TMSqlBuforOdczytow::KolumnyTekstu(odczyt);
        auto wpis = Wpis(bufor, u"TowId"_s, qint64(5), TMSqlBuforOdczytow::SlowaTekstu(odczyt),
                         std::move(regula), u"A"_s, 5);
        const QString klucz = odczyt + u"\x1f"_s + u"A"_s;
        bufor.Zachowaj(klucz, std::move(wpis));
        return klucz;
    };
    for (int i = 0; i < 40; ++i) {
        SCOPED_TRACE(i);
        const QString nazwy = zachowaj(u"select TowId, Nazwa from Towar where Kod = $1"_s);
        bufor.PoPoleceniu(u"update"_s, {}, zapis, {u"Cena"_s, u"TowId"_s}, wartosci, znacznik);
        EXPECT_TRUE(bufor.Znajdz(nazwy)) << "the price is not read by the look-up of names";
        // The rule goes with the clearing; the next is likely made where it was.
        bufor.PoPoleceniu(u"truncate"_s, {}, u"truncate Magazyn"_s, {}, {}, znacznik);
        const QString ceny = zachowaj(u"select TowId, Cena from Towar where Kod = $1"_s);
        bufor.PoPoleceniu(u"update"_s, {}, zapis, {u"Cena"_s, u"TowId"_s}, wartosci, znacznik);
        EXPECT_FALSE(bufor.Znajdz(ceny)) << "the look-up of prices reads the price written";
        bufor.PoPoleceniu(u"truncate"_s, {}, u"truncate Magazyn"_s, {}, {}, znacznik);
    }
}

// A batch looks up each record's code and then writes that record's row by the code: every answer goes at
// once. What the buffer is bounded by is the answers it still holds, not those it ever held: a long run of
// such records keeps the answers it still holds, of other tables and of codes no write touched.
TEST(BuforOdczytow, OdpowiedziUsunieteNieLiczaSieDoGranicy)
{
    TMSqlBuforOdczytow bufor;
    const auto regula = Regula(u"kod"_s, u"kod"_s, u"towar"_s);
    const auto slowa = TMSqlBuforOdczytow::SlowaTekstu(u"select Nazwa from Towar where Kod = $1"_s);
    const QString zapis = u"update Towar set Nazwa = $1 where Kod = $2"_s;
    const QStringList nazwy{u"Nazwa"_s, u"Kod"_s};
    const std::function<QString(int)> znacznik = Znacznik;
    const auto wpisKodu = [&](const QString& kod) {
        return Wpis(bufor, u"Nazwa"_s, u"n"_s, slowa, regula, kod);
    };
    const QString kluczKodu = u"select Nazwa from Towar where Kod = $1\x1f"_s;

    auto magazyn = Wpis(bufor, u"Nazwa"_s, u"Główny"_s,
                        TMSqlBuforOdczytow::SlowaTekstu(u"select Nazwa from Magazyn where MagId = 1"_s));
    const QString kluczMagazynu = u"select Nazwa from Magazyn where MagId = 1"_s;
    bufor.Zachowaj(kluczMagazynu, magazyn);
    bufor.Zachowaj(kluczKodu + u"STAŁY"_s, wpisKodu(u"STAŁY"_s));

    for (int i = 0; i < 30000; ++i) {
        const QString kod = u"KOD-%1"_s.arg(i);
        const QString klucz = kluczKodu + kod;
        bufor.Zachowaj(klucz, wpisKodu(kod));
        ASSERT_TRUE(bufor.Znajdz(klucz)) << i;
        // Found and read again (an answer replaced by its own) before the record's write.
        bufor.Zachowaj(klucz, wpisKodu(kod));
        const QVariant nazwa{u"x"_s}, wartoscKodu{kod};
        const QVariant* wartosci[] = {&nazwa, &wartoscKodu};
        bufor.PoPoleceniu(u"update"_s, {}, zapis, nazwy, wartosci, znacznik);
        ASSERT_FALSE(bufor.Znajdz(klucz)) << "the write of the code drops its answer, " << i;
    }
    EXPECT_TRUE(bufor.Znajdz(kluczMagazynu)) << "an answer of a table not written stays";
    EXPECT_TRUE(bufor.Znajdz(kluczKodu + u"STAŁY"_s)) << "an answer of a code not written stays";

    // The answers still held stay dropped by the writes that touch them.
    const QVariant nazwa{u"x"_s}, staly{u"STAŁY"_s};
    const QVariant* wartosci[] = {&nazwa, &staly};
    bufor.PoPoleceniu(u"update"_s, {}, zapis, nazwy, wartosci, znacznik);
    EXPECT_FALSE(bufor.Znajdz(kluczKodu + u"STAŁY"_s));
    EXPECT_TRUE(bufor.Znajdz(kluczMagazynu));
    bufor.PoPoleceniu(u"delete"_s, {}, u"delete from Magazyn where MagId = 1"_s, {}, {}, znacznik);
    EXPECT_FALSE(bufor.Znajdz(kluczMagazynu));
}

// A write by id that names no columns (a delete) is judged for each rule of its table in turn: the answers
// of a rule of another table that hold a row of the same id are not its to drop.
TEST(BuforOdczytow, UsuniecieWgIdTylkoSwojejTabeli)
{
    TMSqlBuforOdczytow bufor;
    const std::function<QString(int)> znacznik = Znacznik;
    const auto zachowaj = [&](const QString& odczyt, const QString& tabela, const QString& id) {
        auto wpis = Wpis(bufor, id, qint64(5), TMSqlBuforOdczytow::SlowaTekstu(odczyt),
                         Regula(u"kod"_s, id.toLower(), tabela), u"A"_s, 5);
        const QString klucz = odczyt + u"\x1f"_s + u"A"_s;
        bufor.Zachowaj(klucz, std::move(wpis));
        return klucz;
    };
    const QString towar = zachowaj(u"select TowId from Towar where Kod = $1"_s, u"towar"_s, u"TowId"_s);
    const QString kontrahent =
        zachowaj(u"select KontrId from Kontrahent where Kod = $1"_s, u"kontrahent"_s, u"KontrId"_s);
    const QVariant id{qint64(5)};
    const QVariant* wartosci[] = {&id};
    bufor.PoPoleceniu(u"delete"_s, {}, u"delete from Towar where TowId = $1"_s, {u"TowId"_s}, wartosci,
                      znacznik);
    EXPECT_FALSE(bufor.Znajdz(towar)) << "the row deleted is gone from its table's answer";
    EXPECT_TRUE(bufor.Znajdz(kontrahent)) << "another table's row of the same id is not";
}

// Answers of the same text are judged by the tables their words name, less those their rule judges: one
// under a rule stays through a write to another row of its table, one of the same words under none goes,
// whichever is asked first.
TEST(BuforOdczytow, TeSameSlowaRegulaIBezReguly)
{
    const QString odczyt = u"select TowId, Nazwa from Towar where Kod = $1"_s;
    const auto slowa = TMSqlBuforOdczytow::SlowaTekstu(odczyt);
    const std::function<QString(int)> znacznik = Znacznik;
    const QVariant nazwa{u"x"_s}, inny{qint64(9)};
    const QVariant* wartosci[] = {&nazwa, &inny};
    for (const bool regulowaPierwsza : {true, false}) {
        SCOPED_TRACE(regulowaPierwsza);
        TMSqlBuforOdczytow bufor;
        const QString zRegula = odczyt + u"\x1fA"_s, bezReguly = odczyt + u"\x1fB"_s;
        bufor.Zachowaj(zRegula, Wpis(bufor, u"TowId"_s, qint64(5), slowa,
                                     Regula(u"kod"_s, u"towid"_s, u"towar"_s), u"A"_s, 5));
        bufor.Zachowaj(bezReguly, Wpis(bufor, u"TowId"_s, qint64(6), slowa));
        bufor.PoPoleceniu(u"update"_s, {}, u"update Towar set Nazwa = $1 where TowId = $2"_s,
                          {u"Nazwa"_s, u"TowId"_s}, wartosci, znacznik);
        if (regulowaPierwsza)
            EXPECT_TRUE(bufor.Znajdz(zRegula)) << "another row of its rule's table";
        EXPECT_FALSE(bufor.Znajdz(bezReguly)) << "a column it reads written, no rule to judge the row";
        EXPECT_TRUE(bufor.Znajdz(zRegula)) << "another row of its rule's table";
    }
}

} // namespace
