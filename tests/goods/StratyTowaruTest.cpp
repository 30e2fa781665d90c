/*
 * Checks how loss norms move between the configuration, lists in memory, the goods record and two
 * tables: TowStraty for goods-wide norms and TowStratyDlaSklepu for single shops. Lists stay
 * ordered by kind, and a comparison decides whether saving writes anything, so much here turns on
 * which differences count. Zapisane reads the tables directly, past the record, and so also shows
 * rows the record ignores.
 */
#include "tests/goods/TowarTest.h"

#include "goods/QORTowStratyMiesa.h"
#include "platform/korvel/MSqlPolaczenie.h"

// Loss kinds of the configuration and the loss norms of goods.
class StratyTowaruTest : public TowarTest
{
protected:
    // The goods' norms as "kind:deduct:norm" and "kind@shop:norm", in row order.
    QStringList Zapisane(int id)
    {
        QStringList wynik;
        auto q = Otworz(u"select IdxRodzStrat, Odliczanie, NormaStrat from TowStraty where TowId = :T "
                        "order by IdxRodzStrat"_s,
                        {{u"T"_s, id}});
        for (q->First(); !q->GetEof(); q->Next())
            wynik << u"%1:%2:%3"_s.arg(q->FieldByName(u"IdxRodzStrat"_s).GetAsInteger())
                         .arg(q->FieldByName(u"Odliczanie"_s).GetAsInteger())
                         .arg(q->FieldByName(u"NormaStrat"_s).GetAsCurrency().ToString(4));
        // Shop rows come after all goods-wide rows, whatever their kind: "0:1:0.1000",
        // "1:0:0.0250", "1@3:0.0400".
        q = Otworz(u"select IdxRodzStrat, SklepId, NormaStrat from TowStratyDlaSklepu where TowId = :T "
                   "order by IdxRodzStrat, SklepId"_s,
                   {{u"T"_s, id}});
        for (q->First(); !q->GetEof(); q->Next())
            wynik << u"%1@%2:%3"_s.arg(q->FieldByName(u"IdxRodzStrat"_s).GetAsInteger())
                         .arg(q->FieldByName(u"SklepId"_s).GetAsInteger())
                         .arg(q->FieldByName(u"NormaStrat"_s).GetAsCurrency().ToString(4));
        return wynik;
    }
    // The counter covers the whole connection, so only the difference between two readings says
    // anything.
    qint64 Polecenia() { return Wykazy().Baza->GetPolaczenie().GetLiczbaPolecen(); }
};

TRELVO_NA_OBU_SILNIKACH(StratyTowaruTest);

TEST_P(StratyTowaruTest, RodzajeStratDoPierwszegoBrakujacego)
{
    const struct {
        const char* klucz;
        const char* wartosc;
    } klucze[] = {
        {"S000_Nazwa", " Ubytek "}, {"S000_DomyslnaNorma", "250"}, {"S001_Nazwa", ""},
        {"S001_DomyslnaNorma", "12000"}, {"S003_Nazwa", "Poza listą"}, {"S003_DomyslnaNorma", "x"},
    };
    for (const auto& k : klucze)
        Baza().ZapiszWartoscKonfiguracji(u"RodzajeStratMiesa"_s, QString::fromLatin1(k.klucz),
                                         QString::fromUtf8(k.wartosc));
    const TListaRodzajowStrat rodzaje = UtworzListeRodzajowStrat(&Wykazy());
    // S002 is missing, so S003 is not reached, while the empty name of S001 still makes a kind.
    // 12000 would be 1.2 and is cut to 0.9999.
    ASSERT_EQ(rodzaje.size(), 2u);
    EXPECT_EQ(rodzaje[0].Nazwa, u"Ubytek"_s);
    EXPECT_DOUBLE_EQ(rodzaje[0].DomyslnaNorma, 0.025);
    EXPECT_EQ(rodzaje[1].Nazwa, QString());
    EXPECT_DOUBLE_EQ(rodzaje[1].DomyslnaNorma, 0.9999);
    EXPECT_EQ(PodajRodzajStrat(&rodzaje, 2), nullptr);

    Baza().ZapiszWartoscKonfiguracji(u"RodzajeStratMiesa"_s, u"S002_Nazwa"_s, u"Trzeci"_s);
    const TListaRodzajowStrat wszystkie = UtworzListeRodzajowStrat(&Wykazy());
    ASSERT_EQ(wszystkie.size(), 4u);
    // With the gap filled S003 is read too, and its norm "x", which is no number, gives 0.
    EXPECT_EQ(wszystkie[3].DomyslnaNorma, 0);
}

TEST(StratyMiesa, ListaNormIPorownanie)
{
    TListaStrat lista;
    // The result is the entry's position in kind order: 3 lands at 0, then 1 goes before it at 0,
    // then 2 between them at 1.
    EXPECT_EQ(UstawNormeStratWLiscie(lista, 3, false, 0.02), 0);
    EXPECT_EQ(UstawNormeStratWLiscie(lista, 1, false, 0.01), 0);
    EXPECT_EQ(UstawNormeStratWLiscie(lista, 2, true, 0.5), 1);
    TQORTowStratyMiesa& trzeci = *lista[2];
    EXPECT_EQ(trzeci.UstawNormeSklepu(7, 0.03), 0);
    EXPECT_EQ(trzeci.UstawNormeSklepu(4, 0.04), 0);
    // -1 means refused: for a negative shop id, and below for a kind that deducts, which takes no
    // shop norms.
    EXPECT_EQ(trzeci.UstawNormeSklepu(-1, 0.04), -1);
    EXPECT_EQ(lista[1]->UstawNormeSklepu(4, 0.04), -1);
    // A kind set again keeps its per-shop norms.
    EXPECT_EQ(UstawNormeStratWLiscie(lista, 3, false, 0.025), 2);
    EXPECT_EQ(trzeci.PodajLiczbeNormSklepow(), 2);
    double norma = 0;
    EXPECT_TRUE(trzeci.PodajNormeDlaSklepu(7, norma));
    EXPECT_DOUBLE_EQ(norma, 0.03);
    // False means the shop has no norm of its own, yet norma is still filled with the goods-wide
    // 0.025.
    EXPECT_FALSE(trzeci.PodajNormeDlaSklepu(5, norma));
    EXPECT_DOUBLE_EQ(norma, 0.025);

    TListaStrat kopia;
    KopiujStraty(kopia, lista);
    EXPECT_FALSE(CzyStratyRozne(&lista, &kopia));
    kopia[1]->NormaStrat = 0.9; // both deduct: the norm does not count
    EXPECT_FALSE(CzyStratyRozne(&lista, &kopia));
    // 0.02504 and 0.025 agree to four decimal places and count as equal; 0.0252 does not.
    kopia[2]->NormaStrat = 0.02504;
    EXPECT_FALSE(CzyStratyRozne(&lista, &kopia));
    kopia[2]->NormaStrat = 0.0252;
    EXPECT_TRUE(CzyStratyRozne(&lista, &kopia));
    // Copying afresh replaces the earlier edits, so each check below sees a single difference.
    KopiujStraty(kopia, lista);
    kopia[2]->UstawNormeSklepu(7, 0.031);
    EXPECT_TRUE(CzyStratyRozne(&lista, &kopia));
    KopiujStraty(kopia, lista);
    kopia[1]->Odliczanie = false;
    EXPECT_TRUE(CzyStratyRozne(&lista, &kopia));
    // A null list compares as an empty one: different from a list with entries, equal to one
    // without.
    EXPECT_TRUE(CzyStratyRozne(&lista, nullptr));
    const TListaStrat pusta;
    EXPECT_FALSE(CzyStratyRozne(nullptr, &pusta));
}

TEST_P(StratyTowaruTest, ZapisOdczytIZapisTylkoRoznicy)
{
    const int id = Zapisany(u"801"_s, [](TDmQORTowar& t) {
        t.UstawNormeStrat(1, false, 0.025);
        t.PodajNormeStrat(0)->UstawNormeSklepu(2, 0.025); // equal to the goods-wide norm: not stored
        t.PodajNormeStrat(0)->UstawNormeSklepu(3, 0.04);
        // Kind 0 is placed before kind 1, which moves to position 1; it must therefore come after
        // the calls that use position 0.
        t.UstawNormeStrat(0, true, 0.1);
    });
    EXPECT_EQ(Zapisane(id), (QStringList{u"0:1:0.1000"_s, u"1:0:0.0250"_s, u"1@3:0.0400"_s}));

    // A goods-wide row of no norm is no entry; a per-shop row of a kind without one is dropped.
    Baza().ExecSQL(u"insert into TowStraty (TowId, IdxRodzStrat, Odliczanie, NormaStrat) values (:T, 5, 0, 0)"_s,
                   {{u"T"_s, id}});
    Baza().ExecSQL(u"insert into TowStratyDlaSklepu (TowId, IdxRodzStrat, SklepId, NormaStrat) values (:T, 6, 1, 0.2)"_s,
                   {{u"T"_s, id}});
    T().Wczytaj(id);
    ASSERT_EQ(T().PodajLiczbeNormStrat(), 2);
    EXPECT_EQ(T().PodajNormeStrat(2), nullptr);
    EXPECT_EQ(T().PodajNormeStrat(-1), nullptr);
    EXPECT_EQ(T().ZnajdzNormeStrat(1), 1);
    EXPECT_FALSE(T().CzySaZmiany());

    // Unchanged norms write nothing.
    const qint64 przed = Polecenia();
    T().Zapisz();
    const qint64 bezZmian = Polecenia() - przed;
    T().Wczytaj(id);
    T().PodajLiczbeNormStrat();
    // Read after the norms were asked for, so any statement that reading them needs is not counted
    // as part of the save.
    const qint64 przedOdczytanymi = Polecenia();
    T().Zapisz();
    EXPECT_EQ(Polecenia() - przedOdczytanymi, bezZmian);
    // Kinds 0 and 1 and the ignored row of kind 5: an unchanged save leaves even that row in
    // place.
    EXPECT_EQ(Liczba(u"select count(*) from TowStraty where TowId = :T"_s, {{u"T"_s, id}}), 3);

    T().Wczytaj(id);
    T().UstawNormeStrat(1, false, 0.03);
    EXPECT_TRUE(T().CzySaZmiany());
    T().Zapisz();
    // Once a norm differs, the stored rows are replaced by what the record holds, so the rows of
    // kinds 5 and 6 disappear.
    EXPECT_EQ(Zapisane(id), (QStringList{u"0:1:0.1000"_s, u"1:0:0.0300"_s, u"1@3:0.0400"_s}));

    T().Wczytaj(id);
    T().UsunNormeStrat(0);
    // This removes by position: with kind 0 gone, kind 1 stands at 0. Its shop norm goes with it.
    T().UsunNormeStratNr(0);
    T().Zapisz();
    EXPECT_EQ(Zapisane(id), QStringList());
}

TEST_P(StratyTowaruTest, ZapisTylkoZmienionychWeWlasnejTransakcji)
{
    const int id = Zapisany(u"802"_s);
    TListaStrat lista;
    UstawNormeStratWLiscie(lista, 0, false, 0.02);
    EXPECT_TRUE(ZapiszStratyTowaruJesliZmienione(lista, id, &Wykazy()));
    // The same list now matches the stored rows, so nothing is written and the answer is false.
    EXPECT_FALSE(ZapiszStratyTowaruJesliZmienione(lista, id, &Wykazy()));
    EXPECT_FALSE(Baza().GetCzyWTransakcji());
    // A null list stands for no norms and clears the rows stored above.
    ZapiszStratyTowaru(nullptr, id, &Wykazy());
    EXPECT_EQ(Zapisane(id), QStringList());
}
