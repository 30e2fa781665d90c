/*
 * Checks code definitions, which cut a scanned code into components of fixed length and pick the
 * goods code out of it. One test edits, saves and reloads a definition through its module and
 * looks at the errors and the change log. The others store definitions with Dodaj and ask
 * ZnajdzDefinicjeKodu, by way of Znajdz, which of them fits a code.
 */
#include "framework/QORWDError.h"
#include "goods/DmQORDefinicjaKodu.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/goods/SlownikiTest.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

// A TSkladnik is the component's kind, its length and its text. Kind 0 is the goods code and kind
// 2 a constant, the only kind given a text here.
class DefinicjaKoduTest : public SlownikiTest
{
protected:
    using TSkladnik = std::tuple<int, int, QString>;

    TDmQORWDBase::TModul<TDmQORDefinicjaKodu> Nowa()
    {
        return TDmQORWDBase::Utworz<TDmQORDefinicjaKodu>(nullptr, &Wykazy());
    }

    int Dodaj(const QString& nazwa, const QList<TSkladnik>& skladniki, bool aktywna = true)
    {
        auto d = Nowa();
        d->UstawNazwe(nazwa);
        d->UstawAktywny(aktywna);
        for (const auto& [rodzaj, dlugosc, tekst] : skladniki) {
            d->DodajSkladnik(rodzaj, dlugosc);
            if (!tekst.isEmpty())
                d->UstawTekstSkladnika(d->PodajLiczbeSkladnikow() - 1, tekst);
        }
        return d->Zapisz();
    }

    QString Znajdz(const QString& kod)
    {
        // The search starts from a value that is not empty, so a miss has to clear it; the check
        // below ties the answer to that.
        QString kodTowaru = u"x"_s;
        const bool jest = ZnajdzDefinicjeKodu(&Wykazy(), kod, kodTowaru);
        EXPECT_EQ(jest, !kodTowaru.isEmpty());
        return kodTowaru;
    }
};

TRELVO_NA_OBU_SILNIKACH(DefinicjaKoduTest);

TEST_P(DefinicjaKoduTest, SavesComponentsAndRefusesBadOnesBeforeWriting)
{
    auto d = Nowa();
    d->UstawNazwe(u"Etykieta"_s);
    // The exception is caught by hand because its texts are checked too; KodBledu gives only the
    // code.
    try {
        d->Zapisz();
        ADD_FAILURE();
    } catch (const EQORWDError& e) {
        EXPECT_EQ(e.MacCode(), 2997);
        EXPECT_EQ(e.MacDescription(),
                  u"Próba zapisu definicji kodu ze składnikiem o zerowej długości: brak składników"_s);
    }
    d->DodajSkladnik(0, 6);
    d->DodajSkladnik(1, 0);
    try {
        d->Zapisz();
        ADD_FAILURE();
    } catch (const EQORWDError& e) {
        EXPECT_EQ(e.MacCode(), 2998);
        EXPECT_EQ(e.MacMessage(), u"Składnik o zerowej długości"_s);
        EXPECT_TRUE(e.MacDescription().contains(u"Składnik nr 2 definicji kodu ma zerową długość"_s))
            << e.MacDescription().toStdString();
    }
    d->UstawDlugoscSkladnika(1, 2);
    d->DodajSkladnik(2, 3);
    d->UstawTekstSkladnika(2, u"20"_s);
    d->UstawNazwe(u"   "_s);
    // The components are valid by now, so the blank name alone is refused. The count after it
    // shows that none of the three failed saves left a row.
    EXPECT_EQ(KodBledu([&] { d->Zapisz(); }), 2996);
    EXPECT_EQ(Liczba(u"select count(*) from DefinicjaKodu"_s), 0);
    EXPECT_EQ(KodBledu([&] { d->PodajRodzajSkladnika(3); }), 2003);

    // K stands for a goods code character and ? for one that is skipped; the constant 20 is
    // shorter than its length of 3 and is filled up with an asterisk.
    EXPECT_EQ(d->PodajWzorzec(), u"KKKKKK??20*"_s);
    EXPECT_FALSE(d->PrzesunSkladnik(0, true, false));
    EXPECT_FALSE(d->PrzesunSkladnik(2, false, false));
    // With the last argument true the call only tells whether the move is possible, so the pattern
    // stays; the same call with false does it. The first component cannot go up, nor the last one
    // down.
    EXPECT_TRUE(d->PrzesunSkladnik(2, true, true));
    EXPECT_EQ(d->PodajWzorzec(), u"KKKKKK??20*"_s);
    d->PrzesunSkladnik(2, true, false);
    EXPECT_EQ(d->PodajWzorzec(), u"KKKKKK20*??"_s);

    d->UstawNazwe(u" Etykieta "_s);
    const int id = d->Zapisz();
    EXPECT_EQ(Zmiany(36), QStringList{u"820:%1:Etykieta"_s.arg(id)});

    auto w = Nowa();
    w->Wczytaj(id);
    EXPECT_EQ(w->PodajWzorzec(), u"KKKKKK20*??"_s);
    EXPECT_FALSE(w->CzyDataOd());
    EXPECT_EQ(w->PodajDateDo().Value(), (TDateTime::Today() + 1).Value());
    // A constant turned into the goods code loses its text, stored as null.
    w->UstawRodzajSkladnika(1, 0);
    EXPECT_TRUE(w->UsunSkladnik(2));
    EXPECT_FALSE(w->UsunSkladnik(5));
    w->Zapisz();
    // Both remaining rows count: the six-character goods code never had a text, and the former
    // constant has lost its 20.
    EXPECT_EQ(Liczba(u"select count(*) from SkladnikDefinicjiKodu where DKId = :Id and Tekst is null"_s,
                     {{u"Id"_s, id}}),
              2);
    EXPECT_EQ(Zmiany(36).last(), u"823:%1:Etykieta"_s.arg(id));
}

TEST_P(DefinicjaKoduTest, MatchingPrefersConstantsThenNewestAndValidToday)
{
    // Without constants; the newer of two wins.
    Dodaj(u"Starsza"_s, {{0, 4, {}}, {1, 10, {}}});
    Dodaj(u"Nowsza"_s, {{1, 2, {}}, {0, 4, {}}, {3, 8, {}}});
    // With the constant 20 at the start.
    Dodaj(u"Stała"_s, {{2, 2, u"20"_s}, {0, 5, {}}, {4, 7, {}}});
    // Inactive, dated out, or without a goods code: never a match.
    Dodaj(u"Nieaktywna"_s, {{2, 2, u"21"_s}, {0, 12, {}}}, false);
    Dodaj(u"Bez kodu"_s, {{2, 2, u"22"_s}, {1, 12, {}}});
    const int dawna = Dodaj(u"Dawna"_s, {{2, 2, u"23"_s}, {0, 12, {}}});
    const int przyszla = Dodaj(u"Przyszła"_s, {{2, 2, u"24"_s}, {0, 12, {}}});
    const int dzisiejsza = Dodaj(u"Do dziś"_s, {{2, 2, u"25"_s}, {0, 3, {}}, {0, 9, {}}});
    // The days are counted from the server's clock. One definition ended yesterday, one starts
    // tomorrow, and the third has today as both ends, which must still be valid.
    const TDateTime dzis = Baza().PobierzCzasSerwera().Date();
    Baza().ExecSQL(u"update DefinicjaKodu set DataDo = :D where DKId = :Id"_s,
                   {{u"D"_s, (dzis - 1).ToQDateTime()}, {u"Id"_s, dawna}});
    Baza().ExecSQL(u"update DefinicjaKodu set DataOd = :D where DKId = :Id"_s,
                   {{u"D"_s, (dzis + 1).ToQDateTime()}, {u"Id"_s, przyszla}});
    Baza().ExecSQL(u"update DefinicjaKodu set DataDo = :D, DataOd = :D where DKId = :Id"_s,
                   {{u"D"_s, dzis.ToQDateTime()}, {u"Id"_s, dzisiejsza}});
    Dodaj(u"Trzynaście"_s, {{0, 13, {}}});

    struct Przypadek {
        QString Kod;
        QString KodTowaru;
    };
    // Codes starting with 21 to 24 fall through to the newer definition without constants, which
    // skips two characters and takes 1234; the older one would give the first four. For 25 there
    // are two goods code components, and the later one gives the answer. The 13-character code
    // fits only the definition of that length, and 123 fits none.
    const Przypadek przypadki[] = {
        {u"20123450000000"_s, u"12345"_s},        {u"21123450000000"_s, u"1234"_s},
        {u"22123456789012"_s, u"1234"_s},         {u"23123456789012"_s, u"1234"_s},
        {u"24123456789012"_s, u"1234"_s},         {u"25123456789012"_s, u"456789012"_s},
        {u"2512345678901"_s, u"2512345678901"_s}, {u"123"_s, u""_s},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(Znajdz(p.Kod), p.KodTowaru) << p.Kod.toStdString();
}

TEST_P(DefinicjaKoduTest, ConstantsMatchExactly)
{
    Dodaj(u"Krótka stała"_s, {{2, 3, u"AB"_s}, {0, 4, {}}});
    Dodaj(u"Małe litery"_s, {{2, 2, u"ab"_s}, {0, 5, {}}});
    // The text AB is shorter than its length of 3, and the asterisk in the pattern is no character
    // to match: neither AB* nor AB1 equals AB. Case counts as well, or the definition with ab
    // would accept the second code.
    EXPECT_EQ(Znajdz(u"AB*1234"_s), QString());
    EXPECT_EQ(Znajdz(u"AB12345"_s), QString());
    EXPECT_EQ(Znajdz(u"ab12345"_s), u"12345"_s);
}

} // namespace
