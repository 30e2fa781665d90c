/*
 * Exercises the unit-of-measure record and its list against the database. The fixture creates unit
 * modules and saves them, while raw queries look past the module at what the table really holds.
 * The precision is one stored integer: zero or more means that many decimals, and a negative code
 * a fractional step such as halves. Change rows pile up within a test, so later checks look at the
 * last row or at the total.
 */
#include "framework/QORWDError.h"
#include "goods/DmQORJednostka.h"
#include "goods/DmQORListaJednostek.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/goods/SlownikiTest.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

class JednostkaTest : public SlownikiTest
{
protected:
    TDmQORWDBase::TModul<TDmQORJednostka> Nowa()
    {
        return TDmQORWDBase::Utworz<TDmQORJednostka>(nullptr, &Wykazy());
    }

    int Dodaj(const QString& nazwa, int rodzaj, int miejsca)
    {
        // The kind is set before the decimals because a unit counted in halves ignores a decimals
        // setting, as the precision test shows.
        auto j = Nowa();
        j->UstawNazwe(nazwa);
        j->UstawRodzajPrecyzji(rodzaj);
        j->UstawPrecyzje(miejsca);
        return j->Zapisz();
    }

    // Reads the column itself, since a loaded unit shows an already clamped precision and would
    // hide a wrong stored code.
    int KodZapisany(int id) { return Liczba(u"select Precyzja from JM where JMId = :Id"_s, {{u"Id"_s, id}}); }
};

TRELVO_NA_OBU_SILNIKACH(JednostkaTest);

TEST_P(JednostkaTest, SavesTrimmedUniqueNamesWithChangeRows)
{
    const int kg = Dodaj(u"  kg  "_s, 0, 3);
    const int pol = Dodaj(u"pół"_s, 1, 1);
    // Each change row reads as code, unit id, then quoted name and stored precision. An insert
    // gives 141, and the halves unit shows -1 although it was given 1 decimal.
    EXPECT_EQ(Zmiany(10), (QStringList{u"141:%1:'kg'/3"_s.arg(kg), u"141:%1:'pół'/-1"_s.arg(pol)}));

    auto j = Nowa();
    j->Wczytaj(kg);
    EXPECT_EQ(j->PodajNazwe(), u"kg"_s);
    EXPECT_EQ(j->PodajPrecyzje(), 3);
    EXPECT_EQ(j->PodajCentrJMId(), -1);
    // Its own name is no clash.
    j->UstawNazwe(u"kg"_s);
    EXPECT_EQ(j->Zapisz(), kg);
    // Saving an existing unit logs 143, even when the name was set to the value it already had.
    EXPECT_EQ(Zmiany(10).last(), u"143:%1:'kg'/3"_s.arg(kg));

    struct Odmowa {
        QString Nazwa;
        int Kod;
    };
    // Names are trimmed before they are checked: three spaces count as empty (2837), and " kg" and
    // "pół " collide with the saved units (2838).
    for (const Odmowa& o : {Odmowa{u"   "_s, 2837}, Odmowa{u" kg"_s, 2838}, Odmowa{u"pół "_s, 2838}}) {
        auto nowa = Nowa();
        nowa->UstawNazwe(o.Nazwa);
        EXPECT_EQ(KodBledu([&] { nowa->Zapisz(); }), o.Kod) << o.Nazwa.toStdString();
    }
    // Renaming onto another unit's name is refused and writes nothing.
    j->UstawNazwe(u"pół"_s);
    // The two inserts and the one update make three change rows, so none of the refused saves may
    // have added a fourth.
    EXPECT_EQ(KodBledu([&] { j->Zapisz(); }), 2838);
    EXPECT_EQ(Liczba(u"select count(*) from JM where Nazwa = 'kg'"_s), 1);
    EXPECT_EQ(Zmiany(10).size(), 3);
    // The searched name is trimmed too. The last argument is an id to leave out: -1 leaves out
    // none, while passing the unit's own id makes its name look free.
    EXPECT_EQ(ZnajdzIdJednostki(&Wykazy(), u" pół "_s, -1), pol);
    EXPECT_EQ(ZnajdzIdJednostki(&Wykazy(), u"pół"_s, pol), -1);
    EXPECT_EQ(KodBledu([&] { j->Wczytaj(9999); }), 2001);
}

TEST_P(JednostkaTest, PrecisionKindAndDecimals)
{
    auto j = Nowa();
    // From halves: the kind first, then the decimals.
    j->UstawRodzajPrecyzji(1);
    EXPECT_EQ(j->Query->FieldByName(u"Precyzja"_s).GetAsInteger(), -1);
    j->UstawPrecyzje(2);
    EXPECT_EQ(j->Query->FieldByName(u"Precyzja"_s).GetAsInteger(), -1);
    j->UstawRodzajPrecyzji(0);
    // Leaving halves for decimals starts at 1 decimal, and the 2 set while the unit was in halves
    // is not remembered.
    EXPECT_EQ(j->PodajPrecyzje(), 1);
    j->UstawPrecyzje(2);
    EXPECT_EQ(j->Query->FieldByName(u"Precyzja"_s).GetAsInteger(), 2);
    // Kind 2 reports 2 decimals, enough to write its step of 0.25.
    j->UstawRodzajPrecyzji(2);
    EXPECT_EQ(j->PodajPrecyzje(), 2);
    EXPECT_EQ(j->PodajRodzajPrecyzji(), 2);

    // Invalid stored codes are written back clamped.
    Baza().ExecSQL(u"insert into JM (Nazwa, Precyzja) values ('siedem', 7)"_s);
    const int siedem = Baza().PobierzAutoId();
    Baza().ExecSQL(u"insert into JM (Nazwa, Precyzja) values ('pusta', NULL)"_s);
    const int pusta = Baza().PobierzAutoId();
    // Both rows go in by SQL to get codes the record would not write: 7 is cut to the top value 3,
    // and NULL reads as 0.
    for (const auto& [id, kod] : {std::pair{siedem, 3}, std::pair{pusta, 0}}) {
        auto w = Nowa();
        w->Wczytaj(id);
        EXPECT_EQ(w->PodajPrecyzje(), kod);
        // Loading only clamps the value in memory; the table changes with this save.
        w->Zapisz();
        EXPECT_EQ(KodZapisany(id), kod);
    }
}

TEST_P(JednostkaTest, DeleteRefusedWhileGoodsUseTheUnit)
{
    const int szt = Dodaj(u"szt"_s, 0, 0);
    const int kg = Dodaj(u"kg"_s, 0, 3);
    DodajTowar(u"1"_s, {{u"JMId"_s, szt}});
    // Goods still refer to szt, so the delete fails with 2810 and the unit stays, while the unused
    // kg can go.
    EXPECT_EQ(KodBledu([&] { UsunJednostke(Baza(), szt); }), 2810);
    EXPECT_EQ(Liczba(u"select count(*) from JM"_s), 2);
    UsunJednostke(Baza(), kg);
    EXPECT_EQ(Liczba(u"select count(*) from JM"_s), 1);
    // A delete logs 142 with the id and nothing after the last colon.
    EXPECT_EQ(Zmiany(10).last(), u"142:%1:"_s.arg(kg));
}

TEST_P(JednostkaTest, ListOrderAndPrecisionColumn)
{
    const int b = Dodaj(u"b"_s, 2, 2);
    const int a = Dodaj(u"a"_s, 0, 0);
    const int c = Dodaj(u"c"_s, 1, 1);
    const int d = Dodaj(u"d"_s, 0, 2);
    auto lista = TDmQORWDBase::Utworz<TDmQORListaJednostek>(nullptr, false, &Wykazy());
    // Loads again on each call, because a changed sort field or direction shows in the rows only
    // after a load. It also leaves the list loaded in that order for whatever follows.
    auto ids = [&] {
        lista->Wczytaj();
        QList<int> wynik;
        for (int i = 0; i < lista->PodajIlosc(); ++i) {
            lista->UstawPozycje(i);
            wynik << lista->PodajId();
        }
        return wynik;
    };
    // Without a chosen sort field the units come in the order they were added.
    EXPECT_EQ(ids(), (QList<int>{b, a, c, d}));
    // The field name is matched without regard to case and kept in the column's own spelling.
    lista->UstawPoleSortowania(u"nazwa"_s);
    EXPECT_EQ(lista->PoleSortowania, u"Nazwa"_s);
    lista->UstawKierunekSortowania(false);
    EXPECT_EQ(ids(), (QList<int>{d, c, b, a}));
    // A name the list can't sort by is ignored, and the previous field stays.
    lista->UstawPoleSortowania(u"Kod"_s);
    EXPECT_EQ(lista->PoleSortowania, u"Nazwa"_s);
    lista->UstawPoleSortowania(u"Precyzja"_s);
    lista->UstawKierunekSortowania(true);
    // The order follows the stored code, not the size of the step: b has the lowest, then c with
    // -1, a with 0 and d with 2.
    EXPECT_EQ(ids(), (QList<int>{b, c, a, d}));

    QStringList kroki;
    for (int i = 0; i < lista->PodajIlosc(); ++i) {
        lista->UstawPozycje(i);
        // The column displays the code as the smallest step, so 0 decimals become 1.000 and 2
        // decimals 0.010. That is why the texts below are not in numeric order.
        kroki << lista->Query->FieldByName(u"Precyzja"_s).GetDisplayText();
    }
    EXPECT_EQ(kroki, (QStringList{u"0.250"_s, u"0.500"_s, u"1.000"_s, u"0.010"_s}));
}

} // namespace
