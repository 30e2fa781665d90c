/*
 * Checks a contractor parameter, a named and ordered list of values belonging to group 0 or 1, and
 * the list that shows one group. The cases build or load a parameter through its module, save it,
 * and then look either at the module again or directly at the tables KthParam, KthParWartosc and
 * KthWartosc. KthWartosc ties a contractor to a value by id, so much of the checking is about
 * which value ids survive an update. Refusals are recognised by their numeric error codes.
 */
#include "contractors/DmQORKthParam.h"
#include "contractors/DmQORListaKthParam.h"
#include "framework/QORWDError.h"
#include "platform/korvel/MParam.h"
#include "tests/contractors/KontrahentTest.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

class KthParamTest : public KontrahentBazaTest
{
protected:
    // Builds a parameter in memory; nothing reaches the database until the caller runs Zapisz. The
    // values go through DodajWartosc, so they are trimmed, cut and checked for duplicates like any
    // other.
    TDmQORWDBase::TModul<TDmQORKthParam> Parametr(const QString& nazwa, int grupa, const QStringList& wartosci)
    {
        auto p = TDmQORWDBase::Utworz<TDmQORKthParam>(nullptr, Wykazy());
        p->UstawNazwe(nazwa);
        p->UstawWymagany(grupa);
        for (const QString& w : wartosci)
            p->DodajWartosc(w);
        return p;
    }
    // Gives the code of the EQORWDError that f throws, or 0 when f returns normally. An exception
    // of another type passes through and fails the test.
    static int Kod(const std::function<void()>& f, QString* dodatkowy = nullptr)
    {
        try {
            f();
        } catch (const EQORWDError& e) {
            if (dodatkowy)
                *dodatkowy = e.PodajTekstDodatkowy();
            return e.MacCode();
        }
        return 0;
    }
    // Returns the first column of the result as text, in the order the statement gives; a
    // comparison of several rows therefore needs an order by.
    QStringList Wiersze(const QString& sql, const QVariantMap& p = {})
    {
        TKMQuery q;
        Baza().PowiazQuery(q);
        q.SetSQL(sql);
        for (auto it = p.begin(); it != p.end(); ++it)
            q.ParamByName(it.key()).SetValue(it.value());
        q.Open();
        QStringList w;
        for (; !q.GetEof(); q.Next())
            w << q.GetFields().GetField(0)->GetAsString();
        return w;
    }
};

TRELVO_NA_OBU_SILNIKACH(KthParamTest);

TEST_P(KthParamTest, ValuesAreNormalisedAndUniqueAndTheSaveChecksInOrder)
{
    auto p = Parametr(u"  Region  "_s, 0, {});
    EXPECT_EQ(p->PodajNazwa(), u"Region"_s);
    // The outer spaces go first and the 45 letters are then cut to 40. Cutting first would leave
    // spaces within the 40.
    p->DodajWartosc(u"  "_s + QString(45, u'a') + u"  "_s);
    EXPECT_EQ(p->PodajTekstWartosci(0), QString(40, u'a'));
    p->DodajWartosc(u" Północ "_s);
    // Duplicates are found regardless of letter case, Polish letters included.
    EXPECT_EQ(Kod([&] { p->DodajWartosc(u"PÓŁNOC"_s); }), 2871);
    // Writing a value's own text back is no duplicate, because a value is not compared with
    // itself.
    p->ZmienWartosc(1, u"Północ"_s);
    EXPECT_EQ(Kod([&] { p->ZmienWartosc(0, u"północ"_s); }), 2871);
    EXPECT_EQ(p->PodajTekstWartosci(0), QString(40, u'a')) << "a refused value leaves the list as it was";
    // A value that has not been saved yet has the id -1, and an index past the end gives an empty
    // text instead of an error.
    EXPECT_EQ(p->PodajIdWartosci(0), -1);
    EXPECT_EQ(p->PodajTekstWartosci(7), QString());

    auto bezNazwy = Parametr(u" "_s, 0, {u"x"_s});
    EXPECT_EQ(Kod([&] { bezNazwy->Zapisz(); }), 2873);
    const int id = p->Zapisz();
    // This one breaks two rules, a taken name and no values. Getting 2874 first and 2875 only
    // after the renaming shows that the name is checked before the values.
    auto drugi = Parametr(u"Region"_s, 1, {});
    QString inny;
    EXPECT_EQ(Kod([&] { drugi->Zapisz(); }, &inny), 2874) << "names are unique over both groups";
    // The additional text of the error is the id of the parameter that already holds the name.
    EXPECT_EQ(inny, QString::number(id));
    drugi->UstawNazwe(u"Branża"_s);
    EXPECT_EQ(Kod([&] { drugi->Zapisz(); }), 2875);

    p->Wczytaj(id);
    // The second value moves down to index 0 after the first removal, so the same call twice
    // empties the list.
    p->UsunWartosc(0);
    p->UsunWartosc(0);
    EXPECT_EQ(Kod([&] { p->Zapisz(); }), 2875) << "also on update";
}

TEST_P(KthParamTest, NewParametersFillTheFirstGapOfTheirGroup)
{
    // Group 1 holds the order numbers 0, 1 and 3, so its next parameter takes 2. Group 0 is still
    // empty and starts at 0, whatever group 1 holds.
    for (int k : {0, 1, 3})
        Baza().ExecSQL(u"insert into KthParam (Nazwa, Kolejnosc, Wymagany) values (:N, :K, 1)"_s,
                       {{u"N"_s, u"P%1"_s.arg(k)}, {u"K"_s, k}});
    const int w1 = Parametr(u"Nowy"_s, 1, {u"a"_s})->Zapisz();
    const int w0 = Parametr(u"Sklepowy"_s, 0, {u"a"_s, u"b"_s})->Zapisz();
    EXPECT_EQ(Wiersze(u"select Kolejnosc from KthParam where KthParId in (:A, :B) order by Wymagany"_s,
                      {{u"A"_s, w0}, {u"B"_s, w1}}),
              (QStringList{u"0"_s, u"2"_s}));
    EXPECT_EQ(Wiersze(u"select Tekst || ':' || Kolejnosc from KthParWartosc where KthParId = :P order by Kolejnosc"_s,
                      {{u"P"_s, w0}}),
              (QStringList{u"a:0"_s, u"b:1"_s}));
}

TEST_P(KthParamTest, UpdateKeepsIdsOfRetypedValuesAndDropsRemovedOnesWithTheirChoices)
{
    const int id = Parametr(u"Typ"_s, 1, {u"Hurt"_s, u"Detal"_s, u"Sieć"_s, u"Inny"_s})->Zapisz();
    auto p = TDmQORWDBase::Utworz<TDmQORKthParam>(nullptr, Wykazy());
    p->Wczytaj(id);
    const int hurt = p->PodajIdWartosci(0), detal = p->PodajIdWartosci(1), siec = p->PodajIdWartosci(2);
    // Contractor 7 chooses the first three values, so a lost or kept choice can be told by its
    // value id.
    for (int kpw : {hurt, detal, siec})
        Baza().ExecSQL(u"insert into KthWartosc (KontrId, KPWId) values (7, :W)"_s, {{u"W"_s, kpw}});

    // Swapping two values rewrites only their order numbers.
    p->ZamienWartosci(0, 3);
    // The list now reads Inny, Detal, Sieć, Hurt. Removing index 1 twice leaves Inny, Hurt, and
    // the two additions make it Inny, Hurt, Sieć, detal2.
    p->UsunWartosc(1);      // Detal goes, with the contractor's choice of it
    p->UsunWartosc(1);      // Sieć goes, and comes back typed again below: it keeps its id
    p->DodajWartosc(u"Sieć"_s);
    p->DodajWartosc(u"detal2"_s);
    p->Zapisz();
    p->Wczytaj(id);
    ASSERT_EQ(p->PodajLiczbeWartosci(), 4);
    EXPECT_EQ(p->PodajTekstWartosci(0), u"Inny"_s);
    EXPECT_EQ(p->PodajTekstWartosci(1), u"Hurt"_s);
    EXPECT_EQ(p->PodajIdWartosci(1), hurt);
    EXPECT_EQ(p->PodajIdWartosci(2), siec);
    EXPECT_EQ(Wiersze(u"select KPWId from KthWartosc order by KPWId"_s),
              (QStringList{QString::number(hurt), QString::number(siec)}));
    // Order numbers are closed up on saving, with no gap left by the removed values.
    EXPECT_EQ(Wiersze(u"select Kolejnosc from KthParWartosc where KthParId = :P order by Kolejnosc"_s, {{u"P"_s, id}}),
              (QStringList{u"0"_s, u"1"_s, u"2"_s, u"3"_s}));

    // A value typed again in another case is a new value: the old one goes with its choices.
    p->UsunWartosc(2);
    // The old spelling has to be removed first, or the duplicate check would refuse this one.
    p->DodajWartosc(u"SIEĆ"_s);
    p->Zapisz();
    EXPECT_EQ(Wiersze(u"select KPWId from KthWartosc"_s), QStringList{QString::number(hurt)});

    // Deleting works from the id alone and takes the values and the contractors' choices along.
    TDmQORKthParam::UsunParametr(Baza(), id);
    EXPECT_TRUE(Wiersze(u"select KPWId from KthWartosc"_s).isEmpty());
    EXPECT_TRUE(Wiersze(u"select KPWId from KthParWartosc"_s).isEmpty());
}

TEST_P(KthParamTest, ListShowsOneGroupAndMovesOnlyInAscendingParameterOrder)
{
    for (const QString& n : {u"A"_s, u"B"_s, u"C"_s})
        Parametr(n, 0, {u"x"_s})->Zapisz();
    Parametr(u"Klienci"_s, 1, {u"x"_s})->Zapisz();
    auto lista = TDmQORWDBase::Utworz<TDmQORListaKthParam>(nullptr, false, 0, Wykazy());
    lista->UstawPoleSortowania(u"kolejnosc"_s);
    lista->UstawKierunekSortowania(true);
    lista->Wczytaj();
    // Reads the rows as last loaded, so a move shows here only after another Wczytaj.
    const auto nazwy = [&] {
        QStringList n;
        for (int i = 0; i < lista->PodajIlosc(); ++i) {
            lista->UstawPozycje(i);
            n << lista->PodajNazwa();
        }
        return n;
    };
    EXPECT_EQ(nazwy(), (QStringList{u"A"_s, u"B"_s, u"C"_s}));
    // The first row cannot go up nor the last one down, so these two calls change nothing; the
    // third swaps A and B.
    lista->PrzesunParametr(0, false);
    lista->PrzesunParametr(2, true);
    lista->PrzesunParametr(0, true);
    lista->Wczytaj();
    EXPECT_EQ(nazwy(), (QStringList{u"B"_s, u"A"_s, u"C"_s}));
    lista->PrzesunParametr(2, false);
    lista->Wczytaj();
    EXPECT_EQ(nazwy(), (QStringList{u"B"_s, u"C"_s, u"A"_s}));

    lista->UstawKierunekSortowania(false);
    lista->Wczytaj();
    // The rows stand as A, C, B here, so index 1 has a neighbour on both sides and only the
    // direction of sorting stops the move.
    lista->PrzesunParametr(1, true);
    lista->UstawKierunekSortowania(true);
    lista->Wczytaj();
    EXPECT_EQ(nazwy(), (QStringList{u"B"_s, u"C"_s, u"A"_s})) << "a descending list moves nothing";

    // The group is a plain field that takes effect with the next Wczytaj.
    lista->Wymagany = 1;
    lista->Wczytaj();
    EXPECT_EQ(nazwy(), QStringList{u"Klienci"_s});
}

} // namespace
