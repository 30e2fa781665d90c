/*
 * Runs context filters against a real table and compares the ids of the rows they keep. A test
 * gives a filter its columns with SkopiujDaneZ, sets a text or number condition and puts it on a
 * list; DodajWarunkiSQL then writes the list's conditions into a select, which is opened and read.
 * The expected ids rest on the eight rows inserted by SetUp, so changing their order or contents
 * changes the answers in nearly every test.
 */
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORFiltrKontekstowy.h"
#include "tests/support/BazaTest.h"

#include <QStringList>

namespace
{

class FiltrKontekstowy : public BazaTest
{
protected:
    void SetUp() override
    {
        BazaTest::SetUp();
        // A skip in the base SetUp ends only that function, so this one has to return by itself
        // before it touches the database.
        if (IsSkipped())
            return;
        Baza().ExecSQL(QStringLiteral("create table Proba (ProbaId integer not null primary key, Nazwa varchar(40), "
                                      "Opis varchar(40), Ilosc numeric(15,4))"));
        // Ids follow this order from 1. Some names come in pairs that only a literal search tells
        // apart: read as wildcards, "50%" would also find "rabat 500" and "a_b" would also find
        // "axb".
        const QStringList nazwy{QStringLiteral("ŁÓDŹ centrum"), QStringLiteral("O'Brien"),
                                QStringLiteral("rabat 50%"),     QStringLiteral("rabat 500"),
                                QStringLiteral("a_b"),           QStringLiteral("axb"),
                                QStringLiteral("c:\\dane"),      QStringLiteral("x; drop table Proba")};
        // Ilosc gets the same number as ProbaId, so a condition on the amount can be read straight
        // as a list of ids: "> 5" means rows 6, 7 and 8. The names go in as parameters, which
        // stores the quote, backslash and semicolon as they are.
        for (int i = 0; i < nazwy.size(); ++i)
            Baza().ExecSQL(QStringLiteral("insert into Proba (ProbaId, Nazwa, Opis, Ilosc) values (:Id, :N, :O, :I)"),
                           {{QStringLiteral("Id"), i + 1},
                            {QStringLiteral("N"), nazwy[i]},
                            {QStringLiteral("O"), QStringLiteral("tajne")},
                            {QStringLiteral("I"), i + 1}});
        Tekstowe.Dodaj(QStringLiteral("Nazwa"), QStringLiteral("Nazwa"), true);
        Liczbowe.Dodaj(QStringLiteral("Ilosc"), QStringLiteral("Ilość"), true);
    }

    // Ids of the rows the filters let through.
    QList<int> Wynik(const TQORFiltrKontekstowy::TLista& filtry,
                     const TQORFiltrKontekstowy::TWarunekPola& warunekPola = {})
    {
        // The line break keeps the appended conditions apart from the table's name, and "order by"
        // is added after them because a where clause cannot follow it. The fixed order lets
        // callers compare lists of ids directly.
        QString sql = QStringLiteral("select ProbaId from Proba\r\n");
        TQORFiltrKontekstowy::DodajWarunkiSQL(filtry, sql, true, Tekstowe, Liczbowe, warunekPola);
        sql += QStringLiteral("order by ProbaId");
        auto q = Otworz(sql);
        QList<int> idy;
        for (q->First(); !q->GetEof(); q->Next())
            idy << q->FieldByName(QStringLiteral("ProbaId")).GetAsInteger();
        return idy;
    }

    TQORFiltrKontekstowy::TLista Tekst(const QString& sekwencja)
    {
        // Kind 0 filters by text, kind 1 by number.
        TQORFiltrKontekstowy wzor(0);
        wzor.SkopiujDaneZ(Tekstowe, Liczbowe, nullptr);
        wzor.FiltrowanieTekstu.SetSekwencja(sekwencja);
        TQORFiltrKontekstowy::TLista lista;
        // The list owns its filters through unique pointers, so the result outlives wzor, a local
        // that ends with this method.
        TQORFiltrKontekstowy::DodajFiltr(lista, Tekstowe, Liczbowe, wzor);
        return lista;
    }

    // These two lists play two parts: filters copy their columns from them, and DodajWarunkiSQL
    // takes them as the columns the list offers.
    TQORPolaFiltrowane Tekstowe;
    TQORPolaFiltrowane Liczbowe;
};

TRELVO_NA_OBU_SILNIKACH(FiltrKontekstowy);

// Typed texts stay texts: quotes, wildcards, backslashes and semicolons match only themselves, and the
// Polish letters match whatever their case on both engines.
TEST_P(FiltrKontekstowy, TekstSzukanyDoslownieBezWzgleduNaWielkoscLiter)
{
    // As a wildcard, "%" alone would keep all eight rows; taken literally it keeps row 3, the one
    // name with a percent sign. In the same way "_" keeps just row 5.
    const struct {
        QString Tekst;
        QList<int> Idy;
    } przypadki[] = {
        {QStringLiteral("łódź"), {1}},
        {QStringLiteral("Łódź CENTRUM"), {1}},
        {QStringLiteral("o'b"), {2}},
        {QStringLiteral("%"), {3}},
        {QStringLiteral("50%"), {3}},
        {QStringLiteral("a_b"), {5}},
        {QStringLiteral("_"), {5}},
        {QStringLiteral(":\\d"), {7}},
        {QStringLiteral("; drop"), {8}},
        {QStringLiteral("rabat"), {3, 4}},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(Wynik(Tekst(p.Tekst)), p.Idy) << p.Tekst.toStdString();
    EXPECT_EQ(Wynik({}).size(), 8);
}

TEST_P(FiltrKontekstowy, LiczbyDwaWarunkiIKilkaFiltrow)
{
    TQORFiltrKontekstowy wzor(1);
    wzor.SkopiujDaneZ(Tekstowe, Liczbowe, nullptr);
    wzor.Rodzaj = 1;
    // Operator, value, joining word (true is "lub", false is "i"), second operator, second value.
    // Here 1 is ">" and 4 is "<=", so rows 6 to 8 pass the first half and rows 1 and 2 the second.
    wzor.FiltrowanieLiczb = {1, 5, true, 4, 2};
    EXPECT_EQ(wzor.SkrotUstawien(), QStringLiteral("> 5 lub <= 2"));
    TQORFiltrKontekstowy::TLista lista;
    TQORFiltrKontekstowy::DodajFiltr(lista, Tekstowe, Liczbowe, wzor);
    EXPECT_EQ(Wynik(lista), (QList<int>{1, 2, 6, 7, 8}));

    // Operators 2 and 3 are ">=" and "<". Joined by "i" they leave the amounts from 2.5 up to but
    // not including 7, which are rows 3 to 6.
    wzor.FiltrowanieLiczb = {2, 2.5, false, 3, 7};
    EXPECT_EQ(wzor.SkrotUstawien(), QStringLiteral(">= 2.5 i < 7"));
    lista.clear();
    TQORFiltrKontekstowy::DodajFiltr(lista, Tekstowe, Liczbowe, wzor);
    EXPECT_EQ(Wynik(lista), (QList<int>{3, 4, 5, 6}));
    // Filters add up: every one must hold.
    auto tekst = Tekst(QStringLiteral("rabat"));
    // Filters are held by unique pointers, so this one is moved, leaving tekst with an empty
    // pointer. "rabat" alone keeps rows 3 and 4, both within the earlier 3 to 6.
    lista.push_back(std::move(tekst.front()));
    EXPECT_EQ(Wynik(lista), (QList<int>{3, 4}));
}

// A column the list does not offer never reaches the statement, whatever the filter's copy says.
TEST_P(FiltrKontekstowy, TylkoKolumnyListy)
{
    TQORFiltrKontekstowy wzor(0);
    TQORPolaFiltrowane obce;
    // Opis is a real column of the table, but neither Tekstowe nor Liczbowe lists it.
    obce.Dodaj(QStringLiteral("Opis"), QString(), true);
    wzor.SkopiujDaneZ(obce, Liczbowe, nullptr);
    wzor.FiltrowanieTekstu.SetSekwencja(QStringLiteral("tajne"));
    TQORFiltrKontekstowy::TLista lista;
    // Pushed directly instead of through DodajFiltr, so the foreign column is still in the filter
    // when DodajWarunkiSQL gets it.
    lista.push_back(std::make_unique<TQORFiltrKontekstowy>(wzor));
    QString sql;
    TQORFiltrKontekstowy::DodajWarunkiSQL(lista, sql, true, Tekstowe, Liczbowe);
    // Opis is "tajne" in every row, so a condition on it would keep all eight too; the empty text
    // is what shows that none was written.
    EXPECT_TRUE(sql.isEmpty());
    EXPECT_EQ(Wynik(lista).size(), 8);
}

// The text a list puts before a column may end in what is to be compared, or before it.
TEST_P(FiltrKontekstowy, WyrazenieZTekstuPrzedKolumna)
{
    // The bracket opened here is closed by the text put after the column, so the two must be
    // changed together.
    const QString wiersz =
        QStringLiteral("exists (select P.ProbaId from Proba P where P.ProbaId = Proba.ProbaId\r\n");
    const struct {
        QString Przed;
        QString Po;
        QList<int> Idy;
    } przypadki[] = {
        {wiersz + QStringLiteral(" and   P.Nazwa"), QStringLiteral(")"), {1}},
        {wiersz + QStringLiteral(" and   P.Opis || ' and ' || P.Nazwa"), QStringLiteral(")"), {1}},
        {wiersz + QStringLiteral(" and "), QStringLiteral(")"), {1}},
        {QStringLiteral("case when ProbaId = 2 and Ilosc > 0 then 'ŁÓDŹ' else Nazwa end"), {}, {1, 2}},
    };
    // The first two texts end in the expression to compare, and the quoted ' and ' of the second
    // must not be taken for the joining word. The third ends in a real "and", so the column itself
    // follows. In the last, the "and" belongs to the case, which turns row 2 into 'ŁÓDŹ' and so
    // adds it to row 1.
    for (const auto& p : przypadki)
        EXPECT_EQ(Wynik(Tekst(QStringLiteral("łódź")),
                        [&](QString& przed, QString& po, const QString&) {
                            przed = p.Przed;
                            po = p.Po;
                        }),
                  p.Idy)
            << p.Przed.toStdString();
    TQORFiltrKontekstowy wzor(1);
    wzor.SkopiujDaneZ(Tekstowe, Liczbowe, nullptr);
    // No amount exceeds 75, but ten times the amount does in row 8 (80), so the answer shows that
    // the given expression replaced the column.
    wzor.FiltrowanieLiczb = {1, 75, false, 0, 0};
    TQORFiltrKontekstowy::TLista lista;
    TQORFiltrKontekstowy::DodajFiltr(lista, Tekstowe, Liczbowe, wzor);
    EXPECT_EQ(
        Wynik(lista, [](QString& przed, QString&, const QString&) { przed = QStringLiteral("Ilosc * 10"); }),
        QList<int>{8});
}

// A column the database holds as a number is searched as text by its digits, and a column the select list
// names with "as" (a plain alias, one after a table's name, a computed column) by the expression behind it.
TEST_P(FiltrKontekstowy, LiczbaJakoTekstIAliasyListyWyboru)
{
    TQORPolaFiltrowane tekstowe;
    TQORPolaFiltrowane liczbowe;
    tekstowe.Dodaj(QStringLiteral("ProbaId"), QString(), true);
    tekstowe.Dodaj(QStringLiteral("Tytul"), QString(), true);
    // Proba has no column Nr, so a condition on P.Nr could not run as written; it has to become
    // one on P.ProbaId, the expression the select list calls Nr.
    liczbowe.Dodaj(QStringLiteral("Nr"), QString(), true, QStringLiteral("P.Nr"));
    liczbowe.Dodaj(QStringLiteral("Pozycja"), QString(), true);
    const auto wynik = [&](int rodzaj, const QString& pole, const QString& tekst, int op, double wartosc) {
        TQORFiltrKontekstowy wzor(rodzaj);
        // Both lists are copied, then the choice in the list of the asked kind is cleared and a
        // single column chosen, so that column alone decides the rows.
        wzor.SkopiujDaneZ(tekstowe, liczbowe, nullptr);
        (rodzaj == 0 ? wzor.PolaTekstowe : wzor.PolaLiczbowe).WyczyscWybrane();
        (rodzaj == 0 ? wzor.PolaTekstowe : wzor.PolaLiczbowe).WybierzTakiePole(pole, true);
        wzor.FiltrowanieTekstu.SetSekwencja(tekst);
        wzor.FiltrowanieLiczb = {op, wartosc, false, 0, 0};
        TQORFiltrKontekstowy::TLista lista;
        TQORFiltrKontekstowy::DodajFiltr(lista, tekstowe, liczbowe, wzor);
        // Pozycja counts the ids up to the row's own. With ids 1 to 8 and no gaps it equals
        // ProbaId, so "> 6" must give rows 7 and 8.
        QString sql = QStringLiteral(
            "select distinct P.ProbaId, P.ProbaId as Nr, P.Nazwa as Tytul,\r\n"
            "(select count(*) from Proba Q where Q.ProbaId <= P.ProbaId) as Pozycja from Proba P\r\n");
        TQORFiltrKontekstowy::DodajWarunkiSQL(lista, sql, true, tekstowe, liczbowe);
        sql += QStringLiteral("order by Nr");
        QList<int> idy;
        for (auto q = Otworz(sql); !q->GetEof(); q->Next())
            idy << q->FieldByName(QStringLiteral("Nr")).GetAsInteger();
        return idy;
    };
    EXPECT_EQ(wynik(0, QStringLiteral("ProbaId"), QStringLiteral("7"), 0, 0), QList<int>{7});
    EXPECT_EQ(wynik(0, QStringLiteral("Tytul"), QStringLiteral("łódź"), 0, 0), QList<int>{1});
    EXPECT_EQ(wynik(1, QStringLiteral("Nr"), QString(), 4, 2), (QList<int>{1, 2}));
    EXPECT_EQ(wynik(1, QStringLiteral("Pozycja"), QString(), 1, 6), (QList<int>{7, 8}));
}

// A comparison with a value past the amounts' range, set rather than typed (the window refuses it), keeps
// the rows the statement keeps, in memory as in the statement, and the statement never fails: a number of 307
// digits stays finite.
TEST_P(FiltrKontekstowy, WartoscPozaZakresemTakSamoWPamieciIWPoleceniu)
{
    // A 1 and 306 zeros make 1e306, still below the largest double of about 1.8e308.
    const double cyfr307 = (u'1' + QString(306, u'0')).toDouble();
    const QList<int> wszystkie{1, 2, 3, 4, 5, 6, 7, 8};
    const struct {
        int Op;
        double Wartosc;
        QList<int> Idy;
    } przypadki[] = {
        {1, 1e15, {}},          {2, 1e15, {}},         {3, 1e15, wszystkie},        {5, 1e15, {}},
        {6, 1e15, wszystkie},   {4, -1e15, {}},        {1, 922337203685477.5807, {}}, {1, cyfr307, {}},
        {3, cyfr307, wszystkie}, {1, -cyfr307, wszystkie}, {5, cyfr307, {}},
    };
    for (const auto& p : przypadki) {
        TQORFiltrKontekstowy wzor(1);
        wzor.SkopiujDaneZ(Tekstowe, Liczbowe, nullptr);
        wzor.FiltrowanieLiczb = {p.Op, p.Wartosc, false, 0, 0};
        TQORFiltrKontekstowy::TLista lista;
        TQORFiltrKontekstowy::DodajFiltr(lista, Tekstowe, Liczbowe, wzor);
        EXPECT_EQ(Wynik(lista), p.Idy) << p.Op << " " << p.Wartosc;
        // The numbers 1 to 8 repeat the amounts stored in the table, so one expected list serves
        // both the statement and Spelnia. Adding a row in SetUp means moving this loop's end too.
        QList<int> wPamieci;
        for (int ilosc = 1; ilosc <= 8; ++ilosc)
            if (wzor.FiltrowanieLiczb.Spelnia(ilosc))
                wPamieci << ilosc;
        EXPECT_EQ(wPamieci, p.Idy) << p.Op << " " << p.Wartosc;
    }
}

// A text longer than SQLite takes in a pattern (32,767 "%", 60,000 bytes of "ż") is kept to what both engines
// take, and the statement answers alike on both.
TEST_P(FiltrKontekstowy, DlugiTekstWGranicachObuSilnikow)
{
    // In UTF-8 "ż" takes two bytes and "€" three, so 30,000 and 20,000 of them come to 60,000
    // bytes each: a limit counted in bytes is reached with fewer characters than the percent signs
    // need.
    for (const QString& tekst : {QString(32767, u'%'), QString(30000, u'ż'), QString(20000, u'€')}) {
        const auto lista = Tekst(tekst);
        // The filter keeps the beginning of the text, cut at NajdluzszaSekwencja characters.
        EXPECT_EQ(lista.front()->FiltrowanieTekstu.GetSekwencja(), tekst.left(TQORFiltrowanieTekstu::NajdluzszaSekwencja));
        EXPECT_EQ(Wynik(lista), QList<int>{}) << tekst.left(1).toStdString();
    }
}

} // namespace
