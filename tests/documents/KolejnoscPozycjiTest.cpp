/*
 * Checks the order of document lines for the sort kinds and directions, on both database engines.
 * A test adds lines in a known order, so that their keys run 1, 2, 3 and so on, then sorts and
 * compares the keys read back line by line. The sort takes its kind and direction from fields of
 * the lines module, which therefore have to be set before it is started. The last two tests need
 * no sorting: one calls the progress handler directly, the other checks how a feature text is
 * split into numbers.
 */
#include "documents/DmQORPozycjeDok.h"
#include "framework/Postep.h"
#include "framework/QORPrzerwanie.h"
#include "tests/documents/PozycjeTest.h"

#include <QDate>

using namespace Qt::StringLiterals;

namespace
{

class KolejnoscPozycjiTest : public PozycjeTest
{
protected:
    int Nazwany(const QString& nazwa)
    {
        Baza().ExecSQL(u"insert into Towar (Kod, Nazwa) values ('K', :N)"_s, {{u"N"_s, nazwa}});
        return Baza().PobierzAutoId();
    }
    // Reads the keys by moving the current line, so afterwards the module stands on the last line.
    // A test that looks at a certain line has to move there again.
    static QList<int> Klucze(TDmQORPozycjeDok& p)
    {
        QList<int> k;
        for (int i = 0; i < p.PodajLiczbePozycji(); ++i) {
            p.UstawPozycje(i);
            k.append(p.PodajKolejnosc());
        }
        return k;
    }
    static QList<int> Posortowane(TDmQORPozycjeDok& p, int rodzaj, bool rosnaco)
    {
        p.RodzajSortowania = rodzaj;
        p.Rosnaco = rosnaco;
        p.SortujPozycje();
        return Klucze(p);
    }
};

TRELVO_NA_OBU_SILNIKACH(KolejnoscPozycjiTest);

// Keeps the last percentage reported and answers the stop question from a flag. Work meant for the
// window's thread runs at once on the caller's, so no window is needed. Procent stays -1 until
// something is reported.
struct PostepZapisany : TPostep {
    void UstawTekst1(const QString&) override {}
    void UstawTekst2(const QString&) override {}
    void UstawTekst3(const QString&) override {}
    void UstawProcent(int p) override { Procent = p; }
    bool CzyPrzerwac() override { return Przerwij; }
    void WykonajWWatkuOkna(const std::function<void()>& kod) override { kod(); }
    int Procent = -1;
    bool Przerwij = false;
};

TEST_P(KolejnoscPozycjiTest, LinesOrderByKeyThenNameThenLineKey)
{
    const int a = Nazwany(u"alfa"_s);
    const int b = Nazwany(u"Beta"_s);
    auto d = Dokument(33);
    TDmQORPozycjeDok& p = *d->PodajPozycje();
    // Keys 1..4: quantities 1.0004, 2, 1.0001, 1 of goods b, a, a, a.
    Linia(p, b, "1.0004", "1");
    Linia(p, a, "2", "1");
    Linia(p, a, "1.0001", "1");
    Linia(p, a, "1", "1");
    EXPECT_EQ(Posortowane(p, 0, true), (QList<int>{1, 2, 3, 4}));
    EXPECT_EQ(Posortowane(p, 0, false), (QList<int>{4, 3, 2, 1}));
    // 1.0004 and 1.0001 are equal at 3 decimals: the goods name decides, then the line key rises.
    EXPECT_EQ(Posortowane(p, 7, true), (QList<int>{3, 4, 1, 2}));
    EXPECT_EQ(Posortowane(p, 7, false), (QList<int>{2, 1, 3, 4}));
    // Names compare without case: "alfa" before "Beta".
    EXPECT_EQ(Posortowane(p, 1, true), (QList<int>{2, 3, 4, 1}));
}

TEST_P(KolejnoscPozycjiTest, KindsOutsideTheirTypesKeepThePreviousOrder)
{
    const int a = Nazwany(u"a"_s);
    auto d = Dokument(33);
    TDmQORPozycjeDok& p = *d->PodajPozycje();
    Linia(p, a, "3", "1");
    Linia(p, a, "1", "1");
    Linia(p, a, "2", "1");
    p.PoprzedniePozycje = {{1, 2}, {2, 0}, {3, 1}};
    EXPECT_EQ(Posortowane(p, 14, true), (QList<int>{2, 3, 1}));
    EXPECT_EQ(Posortowane(p, 14, false), (QList<int>{2, 3, 1}));
    // On a stock-taking the same kind orders by quantity.
    d->UstawTypDok(16);
    EXPECT_EQ(Posortowane(p, 14, true), (QList<int>{2, 3, 1}));
    p.PoprzedniePozycje.clear();
    // Ascending quantities 1, 2, 3 also give 2, 3, 1, the same as the earlier positions. With the
    // map cleared and the direction turned, 1, 3, 2 can come from the quantities alone.
    EXPECT_EQ(Posortowane(p, 14, false), (QList<int>{1, 3, 2}));
}

// Kinds 40 and 41 order by the goods items' PKWiU and SWW, trimmed and without regard to case; an item
// without one sorts first when ascending.
TEST_P(KolejnoscPozycjiTest, PkwiuAndSwwOrderByTheGoodsIndexes)
{
    // A null first argument stores a database null, which is how the third item gets no first
    // index at all rather than an empty one.
    auto towar = [this](const char* pkwiu, const char* sww) {
        const int id = Nazwany(u"t"_s);
        Baza().ExecSQL(u"update Towar set Indeks1 = :A, Indeks2 = :B where TowId = :T"_s,
                       {{u"A"_s, pkwiu ? QVariant(QString::fromLatin1(pkwiu)) : QVariant()},
                        {u"B"_s, QString::fromLatin1(sww)},
                        {u"T"_s, id}});
        return id;
    };
    const int a = towar("20.11", "b");
    const int b = towar(" 10.52", "C");
    const int c = towar(nullptr, "a ");
    auto d = Dokument(33);
    TDmQORPozycjeDok& p = *d->PodajPozycje();
    for (int t : {a, b, c})
        Linia(p, t, "1", "1");
    EXPECT_EQ(Posortowane(p, 40, true), (QList<int>{3, 2, 1}));
    EXPECT_EQ(Posortowane(p, 40, false), (QList<int>{1, 2, 3}));
    EXPECT_EQ(Posortowane(p, 41, true), (QList<int>{3, 1, 2}));
}

TEST_P(KolejnoscPozycjiTest, NullsLastAndExemptFirst)
{
    const int a = Nazwany(u"a"_s);
    auto d = Dokument(33);
    TDmQORPozycjeDok& p = *d->PodajPozycje();
    Linia(p, a, "1", "1", 1, -1);
    Linia(p, a, "1", "1", 1, 800);
    Linia(p, a, "1", "1", 1, 0);
    Linia(p, a, "1", "1", 1, -1);
    p.KolumnaCalkowita = u"Stawka"_s;
    // The two lines with rate -1 are last in both directions, and between them the lower line key
    // comes first.
    EXPECT_EQ(Posortowane(p, 13, true), (QList<int>{3, 2, 1, 4}));
    EXPECT_EQ(Posortowane(p, 13, false), (QList<int>{3, 2, 1, 4}));
    // Through the handlers: two nulls are equal, a null after any value.
    p.UstawPozycje(2);
    p.QLinieCacheCurrentValue();
    p.UstawPozycje(3);
    EXPECT_EQ(p.QLinieCompareCurrentValue(), 1);
    p.UstawPozycje(0);
    EXPECT_EQ(p.QLinieCompareCurrentValue(), 0);
    // Kind 43: exempt before 0 % when ascending.
    EXPECT_EQ(Posortowane(p, 43, true).first(), 1);
    // The two lines with rate -1 take positions 0 and 1, so the line with rate 0 is found at
    // position 2 and the one with 800 after it.
    p.UstawPozycje(0);
    EXPECT_EQ(p.PodajStawke(), -1);
    p.UstawPozycje(2);
    EXPECT_EQ(p.PodajStawke(), 0);
}

TEST_P(KolejnoscPozycjiTest, DaysOfCoverCountWeekdaySales)
{
    const int a = Nazwany(u"a"_s);
    auto d = Dokument(50);
    TDmQORPozycjeDok& p = *d->PodajPozycje();
    const std::vector<std::pair<const char*, QString>> linie{
        {"5", u"0;0;0;0;0;0;0;9"_s},
        {"5", u"10;10;10;10;10;10;10;0"_s},
        {"15", u"10;10;10;10;10;10;10;0"_s},
        {"5", u"1;2"_s},
    };
    for (const auto& [ilosc, tydzien] : linie) {
        Linia(p, a, ilosc, "1");
        p.UstawTekstPozycji(16, tydzien);
    }
    // 366 for no sales, 0 when the first day uses it up, 1 the day after; too few numbers give 0.
    EXPECT_EQ(Posortowane(p, 27, true), (QList<int>{2, 4, 3, 1}));
    // Kind 37 reads the eighth number.
    EXPECT_EQ(Posortowane(p, 37, false).first(), 1);
}

TEST_P(KolejnoscPozycjiTest, ProgressMapsByKindAndAStopAborts)
{
    auto d = Dokument(33);
    TDmQORPozycjeDok& p = *d->PodajPozycje();
    PostepZapisany postep;
    p.OknoPostepu = &postep;
    for (const auto& [rodzaj, pokazany] :
         std::vector<std::pair<int, int>>{{10, 80}, {9, 80}, {3, 60}, {0, 50}}) {
        // The kind decides how the sort's own percentage is mapped: 50 is shown as 80 for kinds 10
        // and 9, as 60 for kind 3 and unchanged for kind 0.
        p.RodzajSortowania = rodzaj;
        p.QLinieProgress(50);
        EXPECT_EQ(postep.Procent, pokazany) << rodzaj;
    }
    postep.Przerwij = true;
    EXPECT_THROW(p.QLinieProgress(10), EQORPrzerwanie);
}

TEST(RozbierzCeche, ThreeNumbersFromAFeatureText)
{
    // Starting from 9 shows that a number missing from the text is overwritten with 0 and not left
    // as it was.
    double a = 9;
    double b = 9;
    double c = 9;
    TDmQORPozycjeDok::RozbierzCeche1(u"1,5; 2 ;3;4"_s, a, b, c);
    EXPECT_EQ(std::tuple(a, b, c), std::tuple(1.5, 2.0, 3.0));
    TDmQORPozycjeDok::RozbierzCeche2(u"1,5;2"_s, a, b, c);
    EXPECT_EQ(std::tuple(a, b, c), std::tuple(1.5, 2.0, 0.0));
    TDmQORPozycjeDok::RozbierzCeche2({}, a, b, c);
    EXPECT_EQ(std::tuple(a, b, c), std::tuple(0.0, 0.0, 0.0));
    // A part that is not a number gives 0 but keeps its place, so the 7 is still the second
    // number.
    TDmQORPozycjeDok::RozbierzCeche1(u"partia A;7;x"_s, a, b, c);
    EXPECT_EQ(std::tuple(a, b, c), std::tuple(0.0, 7.0, 0.0));
}

} // namespace
