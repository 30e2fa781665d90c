/*
 * Tests the assortment tree of the goods: editing single assortments, the rules for linking them,
 * the list that builds the tree, and the flags that head office may take over. Names and flags
 * live in Asort, while the parent links and the assigned categories are rows of Zasob told apart
 * by their table number. The fixture offers two ways in: Dodaj goes through the module with its
 * checks, and Wstaw and Ustaw write rows directly, which is the way to get cycles and dead links
 * the module would refuse. Expected trees are compared as one line of text.
 */
#include "framework/QORWDError.h"
#include "goods/DmQORAsortyment.h"
#include "goods/DmQORListaAsortymentow.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/goods/SlownikiTest.h"
#include "tests/goods/TowarTest.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

class AsortymentTest : public SlownikiTest
{
protected:
    TDmQORWDBase::TModul<TDmQORAsortyment> Nowy()
    {
        return TDmQORWDBase::Utworz<TDmQORAsortyment>(nullptr, &Wykazy());
    }

    // Saves through the module, so names are trimmed, links are checked and a change row is
    // written, none of which happens with Wstaw.
    int Dodaj(const QString& nazwa, int rodzic = -1)
    {
        auto a = Nowy();
        a->UstawNazwe(nazwa);
        a->UstawRodzica(rodzic);
        return a->Zapisz();
    }

    // A row and its link written straight, as another program or an old version may have left them.
    int Wstaw(const QString& nazwa, const QString& rodzic = {}, int ukryty = 0)
    {
        Baza().ExecSQL(u"insert into Asort (Nazwa, UkrytyNaPanelach) values (:N, :U)"_s,
                       {{u"N"_s, nazwa}, {u"U"_s, ukryty}});
        const int id = Baza().PobierzAutoId();
        // A null parent means no link row at all.
        if (!rodzic.isNull())
            Ustaw(id, rodzic);
        return id;
    }

    void Ustaw(int id, const QString& rodzic)
    {
        // Earlier links are deleted first, so an assortment ends up with a single parent row.
        Baza().ExecSQL(u"delete from Zasob where Tabela = 1052 and Id = :Id"_s, {{u"Id"_s, id}});
        Baza().ExecSQL(
            u"insert into Zasob (Tabela, Id, Typ, Sciezka) values (1052, :Id, 'TREE_PARENT', :S)"_s,
            {{u"Id"_s, id}, {u"S"_s, rodzic}});
    }

    QString Link(int id)
    {
        // No row gives "brak", while a row whose parent was cleared gives empty text; the tests
        // rely on the difference.
        auto q = Otworz(u"select Sciezka from Zasob where Tabela = 1052 and Id = :Id"_s, {{u"Id"_s, id}});
        return q->IsEmpty() ? u"brak"_s : q->FieldByName(u"Sciezka"_s).GetAsString();
    }

    using TLista = TDmQORWDBase::TModul<TDmQORListaAsortymentow>;
    TLista Lista(bool pseudo = false, bool ilosci = false)
    {
        auto lista = TDmQORWDBase::Utworz<TDmQORListaAsortymentow>(nullptr, false, &Wykazy());
        // The options shape what is read, so they have to be set before Wczytaj.
        lista->PseudoGalezie = pseudo;
        lista->Ilosci = ilosci;
        lista->Wczytaj();
        return lista;
    }

    // "name(children)" of the subtree, children in order; pseudo-branches as "~".
    static QString Drzewo(const TQORAsTreeNode& w)
    {
        QString s = w.Rodzaj == TQORAsTreeNode::PseudoGalaz ? u"~"_s
                    : w.Rodzaj == TQORAsTreeNode::Korzen    ? u"*"_s
                                                            : w.Nazwa;
        if (w.PodajLiczbeDzieci() == 0)
            return s;
        QStringList dzieci;
        for (int i = 0; i < w.PodajLiczbeDzieci(); ++i)
            dzieci << Drzewo(*w.PodajDziecko(i));
        return s + u'(' + dzieci.join(u',') + u')';
    }
};

TRELVO_NA_OBU_SILNIKACH(AsortymentTest);

TEST_P(AsortymentTest, NamesParentsAndChangeRows)
{
    const int a = Dodaj(u" A "_s);
    const int b = Dodaj(u"B"_s, a);
    EXPECT_EQ(Link(a), u"brak"_s);
    EXPECT_EQ(Link(b), QString::number(a));
    // Adding leaves a change row with 171, and the later saves and deletions leave 173 and 172.
    EXPECT_EQ(Zmiany(7), (QStringList{u"171:%1:A"_s.arg(a), u"171:%1:B"_s.arg(b)}));

    auto r = Nowy();
    r->Wczytaj(b);
    EXPECT_EQ(r->PodajRodzica(), a);
    EXPECT_EQ(r->PodajNazweRodzica(), u"A"_s);
    // A save with nothing edited still leaves a change row for the update.
    r->Zapisz();
    EXPECT_EQ(Zmiany(7).last(), u"173:%1:B"_s.arg(b));

    auto n = Nowy();
    n->UstawNazwe(u"  "_s);
    EXPECT_EQ(KodBledu([&] { n->Zapisz(); }), 2833);
    // The name is trimmed before the check, so "A  " clashes with the stored A.
    n->UstawNazwe(u"A  "_s);
    EXPECT_EQ(KodBledu([&] { n->Zapisz(); }), 2834);

    // Under itself or under its descendant: refused with the parent's name, nothing left behind.
    auto g = Nowy();
    g->Wczytaj(a);
    g->UstawRodzica(b);
    try {
        g->Zapisz();
        ADD_FAILURE();
    } catch (const EQORWDError& e) {
        EXPECT_EQ(e.MacCode(), 2931);
        EXPECT_TRUE(e.MacDescription().endsWith(u"B"_s)) << e.MacDescription().toStdString();
    }
    EXPECT_EQ(Link(a), u"brak"_s);
    // Still two additions and one update: the refused save left no change row.
    EXPECT_EQ(Zmiany(7).size(), 3);

    // A link to a deleted assortment reads as top-level and is cleared by the next update.
    Ustaw(b, u"999"_s);
    r->Wczytaj(b);
    EXPECT_EQ(r->PodajRodzica(), -1);
    r->Zapisz();
    // The link row itself stays, with its parent emptied; otherwise Link would give "brak".
    EXPECT_EQ(Link(b), QString());
}

TEST_P(AsortymentTest, PriceDefaultsInTheConfiguredForm)
{
    UstawKonfiguracje(u"Wykazy"_s, u"RachunekMarzy"_s, u"1"_s);
    const int id = Dodaj(u"A"_s);
    // The row holds 0.2 as a share of the price, the form marked 0, while the configuration asks
    // for the other. It is read as 0.2 / (1 - 0.2) = 0.25. The negative wholesale discount reads
    // as zero.
    Baza().ExecSQL(u"update Asort set Marza = 0.2, OpcjaMarzy = 0, HurtRabat = -0.5 where AsId = :Id"_s,
                   {{u"Id"_s, id}});
    auto a = Nowy();
    a->Wczytaj(id);
    EXPECT_EQ(a->PodajMarze().ToString(4), u"0.2500"_s);
    EXPECT_EQ(a->PodajRabatHurtowyJakoMarze().ToString(4), u"0.0000"_s);
    // The same value after conversion writes nothing: the stored form stays.
    a->UstawMarze(Kwota("0.25"));
    a->Zapisz();
    EXPECT_EQ(Liczba(u"select OpcjaMarzy from Asort where AsId = :Id"_s, {{u"Id"_s, id}}), 0);
    // A value that really differs is stored in the configured form, so OpcjaMarzy turns to 1 along
    // with it. The night markup of -1 is raised to zero.
    a->UstawMarze(Kwota("0.3"));
    a->UstawNarzutNocny(Kwota("-1"));
    a->Zapisz();
    auto q = Otworz(u"select Marza, OpcjaMarzy, NocNarzut from Asort where AsId = :Id"_s, {{u"Id"_s, id}});
    EXPECT_EQ(q->FieldByName(u"Marza"_s).GetAsCurrency().ToString(4), u"0.3000"_s);
    EXPECT_EQ(q->FieldByName(u"OpcjaMarzy"_s).GetAsInteger(), 1);
    EXPECT_EQ(q->FieldByName(u"NocNarzut"_s).GetAsCurrency().ToString(4), u"0.0000"_s);
}

TEST_P(AsortymentTest, LinkChecksEndOnStoredCycles)
{
    const int x = Wstaw(u"X"_s);
    const int y = Wstaw(u"Y"_s, QString::number(x));
    // X and Y are now each other's parent, so a climb through the parents would never reach a top.
    Ustaw(x, QString::number(y));
    const int z = Wstaw(u"Z"_s);
    // The parent comes first, then the child. Climbing from X passes only X and Y and must stop on
    // meeting X again; Z is not among them, so the link is allowed. X under Y is refused because X
    // is already above Y, and -1 stands for no parent.
    EXPECT_TRUE(CzyMoznaPowiazacAsortymenty(Baza(), x, z));
    EXPECT_FALSE(CzyMoznaPowiazacAsortymenty(Baza(), y, x));
    EXPECT_FALSE(CzyMoznaPowiazacAsortymenty(Baza(), z, z));
    EXPECT_TRUE(CzyMoznaPowiazacAsortymenty(Baza(), -1, z));
}

TEST_P(AsortymentTest, HidingAnAssortmentHidesItsDescendants)
{
    const int gora = Dodaj(u"Góra"_s);
    const int srodek = Wstaw(u"Środek"_s, QString::number(gora));
    // One transaction spares a commit for each of the many inserts.
    Baza().StartTransakcji();
    // Even numbers go under the top assortment and odd ones under the middle one, so the hiding
    // has to reach both levels: 1 + 1 + 599 = 601 rows.
    for (int i = 0; i < 599; ++i)
        Wstaw(u"P%1"_s.arg(i), QString::number(i % 2 == 0 ? gora : srodek));
    Baza().KoniecTransakcji();
    auto a = Nowy();
    a->Wczytaj(gora);
    a->UstawUkrytyNaPanelach(true);
    a->Zapisz();
    EXPECT_EQ(Liczba(u"select count(*) from Asort where UkrytyNaPanelach = 1"_s), 601);

    // A visible child of a hidden parent is stored hidden.
    auto d = Nowy();
    d->UstawNazwe(u"Nowe"_s);
    d->UstawRodzica(srodek);
    const int nowe = d->Zapisz();
    EXPECT_EQ(Liczba(u"select UkrytyNaPanelach from Asort where AsId = :Id"_s, {{u"Id"_s, nowe}}), 1);
}

TEST_P(AsortymentTest, CategoryAssignmentPacksRowsUnder255Characters)
{
    const int id = Dodaj(u"A"_s);
    // While the option is off, every category is allowed and saving writes no rows, even after one
    // was added.
    TQORPrzydzialKategoriiDoAsortymentu przydzial(&Wykazy(), &Baza());
    EXPECT_TRUE(przydzial.CzyDozwolona(5));
    przydzial.DodajKategorie(5);
    przydzial.Zapisz(id);
    EXPECT_EQ(Liczba(u"select count(*) from Zasob where Tabela = 1051"_s), 0);

    UstawKonfiguracje(u"Wykazy"_s, u"PrzydzialKategoriiDoAsortymentow"_s, u"1"_s);
    // The option is read again only here. With it on and nothing stored, category 5 is no longer
    // allowed.
    przydzial.Odswiez();
    EXPECT_FALSE(przydzial.CzyDozwolona(5));
    TMacSetOfIntegers kategorie;
    // Each entry, such as Y10000, takes 6 characters and a separator 1. A row of 36 takes 36 * 6 +
    // 35 = 251, and one more would make 258. The 100 categories therefore split into 36, 36 and
    // 28, the last row taking 28 * 6 + 27 = 195.
    for (int i = 0; i < 100; ++i)
        kategorie.Add(10000 + i);
    przydzial.UstawKategorie(kategorie);
    przydzial.Zapisz(id);
    auto q = Otworz(u"select Typ, Sciezka from Zasob where Tabela = 1051 and Id = :Id order by Typ"_s,
                    {{u"Id"_s, id}});
    QStringList wiersze;
    for (q->First(); !q->GetEof(); q->Next())
        wiersze << u"%1:%2:%3"_s.arg(q->FieldByName(u"Typ"_s).GetAsString())
                       .arg(q->FieldByName(u"Sciezka"_s).GetAsString().size())
                       .arg(q->FieldByName(u"Sciezka"_s).GetAsString().count(u'Y'));
    EXPECT_EQ(wiersze,
              (QStringList{u"Kategorie_0:251:36"_s, u"Kategorie_1:251:36"_s, u"Kategorie_2:195:28"_s}));

    // Reading accepts a small y and spaces around an entry, and passes over another letter or a Y
    // without a number. This row thus gives 7 and 8, and the total is 36 + 36 + 2 = 74.
    Baza().ExecSQL(
        u"update Zasob set Sciezka = 'y7; Y8 ;x9;Y' where Tabela = 1051 and Typ = 'Kategorie_2'"_s);
    auto a = Nowy();
    a->Wczytaj(id);
    TMacSetOfIntegers wczytane;
    EXPECT_EQ(a->PodajPrzydzialKategorii()->PodajKategorie(wczytane), 74);
    EXPECT_TRUE(wczytane.Contains(7));
    EXPECT_TRUE(a->PodajPrzydzialKategorii()->CzyDozwolona(8));
    EXPECT_FALSE(a->PodajPrzydzialKategorii()->CzyDozwolona(9));
    // Saving an empty set removes the rows stored before.
    a->PodajPrzydzialKategorii()->UstawKategorie(TMacSetOfIntegers());
    a->Zapisz();
    EXPECT_EQ(Liczba(u"select count(*) from Zasob where Tabela = 1051"_s), 0);
}

TEST_P(AsortymentTest, DeleteRefusedForGoodsAndSubAssortments)
{
    const int a = Dodaj(u"A"_s);
    const int b = Dodaj(u"B"_s, a);
    // The goods are inactive, yet they still keep their assortment from being deleted.
    DodajTowar(u"1"_s, {{u"AsId"_s, b}, {u"Aktywny"_s, 0}});
    EXPECT_EQ(KodBledu([&] { UsunAsortyment(Baza(), b); }), 2809);
    EXPECT_EQ(KodBledu([&] { UsunAsortyment(Baza(), a); }), 2932);
    Baza().ExecSQL(u"update Towar set AsId = NULL"_s);
    // B becomes its own parent. Such a link must not count as a sub-assortment, or B could not be
    // deleted.
    Ustaw(b, QString::number(b));
    UsunAsortyment(Baza(), b);
    UsunAsortyment(Baza(), a);
    EXPECT_EQ(Liczba(u"select count(*) from Asort"_s), 0);
    EXPECT_EQ(Liczba(u"select count(*) from Zasob where Tabela = 1052"_s), 0);
    // The change row of a deletion carries the id but no name.
    EXPECT_EQ(Zmiany(7).last(), u"172:%1:"_s.arg(a));
}

TEST_P(AsortymentTest, TreeBuiltInPassesWhateverTheRowOrder)
{
    const int a = Wstaw(u"A"_s);
    const int b = Wstaw(u"B"_s, QString::number(a));
    const int c = Wstaw(u"C"_s, QString::number(b));
    const int d = Wstaw(u"D"_s, QString::number(a));
    // With names sorted downwards the rows come as ZA, D, C, B, so C arrives before its parent B
    // and can be attached only in a later pass.
    Baza().ExecSQL(u"update Asort set Nazwa = 'Z' || Nazwa where AsId = :Id"_s, {{u"Id"_s, a}});
    auto lista = TDmQORWDBase::Utworz<TDmQORListaAsortymentow>(nullptr, false, &Wykazy());
    lista->UstawPoleSortowania(u"nazwa"_s);
    lista->UstawKierunekSortowania(false);
    lista->PseudoGalezie = true;
    lista->Wczytaj();
    // A pseudo-branch comes first among the children, and only under assortments that have some; D
    // and C get none.
    EXPECT_EQ(Drzewo(*lista->PodajKorzen()), u"*(ZA(~,D,B(~,C)))"_s);

    // Counts: own goods per assortment, summed up the tree; the pseudo-branch carries the own ones.
    for (int i = 0; i < 5; ++i)
        DodajTowar(u"A%1"_s.arg(i), {{u"AsId"_s, a}});
    for (int i = 0; i < 3; ++i)
        DodajTowar(u"B%1"_s.arg(i), {{u"AsId"_s, b}});
    for (int i = 0; i < 4; ++i)
        DodajTowar(u"C%1????"_s.arg(i), {{u"AsId"_s, c}});
    // These goods have type 2 and are counted at index 3 instead of index 0.
    DodajTowar(u"D"_s, {{u"AsId"_s, d}, {u"TypTowaru"_s, 2}});
    auto zIlosciami = Lista(true, true);
    const TQORAsTreeNode* wa = zIlosciami->PodajKorzen()->ZnajdzWezel(a);
    ASSERT_NE(wa, nullptr);
    // 5 of its own, 3 from B and 4 from C. Below, the first child is the pseudo-branch, with just
    // the 5.
    EXPECT_EQ(wa->Ilosci[0], 12);
    EXPECT_EQ(wa->PodajDziecko(0)->Ilosci[0], 5);
    EXPECT_EQ(zIlosciami->PodajKorzen()->Ilosci[0], 12);
    EXPECT_EQ(zIlosciami->PodajKorzen()->Ilosci[3], 1);
    EXPECT_EQ(zIlosciami->PodajKorzen()->Ilosci[4], 4);

    bool galaz = true;
    QString nazwa;
    // C has no children, so the flag, true beforehand, comes back false. An unknown id gives an
    // empty path.
    EXPECT_EQ(PodajSciezkeAsortymentu(&Wykazy(), c, galaz, nazwa), u"ZA / B / C"_s);
    EXPECT_EQ(nazwa, u"C"_s);
    EXPECT_FALSE(galaz);
    EXPECT_EQ(PodajSciezkeAsortymentu(&Wykazy(), 999, galaz, nazwa), QString());
    TMacSetOfIntegers pod;
    // The flag decides whether the assortment itself joins the set: C alone gives 0 or 1, and A
    // without itself gives B, C and D.
    EXPECT_EQ(PodajPodasortymenty(&Wykazy(), pod, c, false, nullptr), 0);
    EXPECT_EQ(PodajPodasortymenty(&Wykazy(), pod, c, true, nullptr), 1);
    EXPECT_EQ(PodajPodasortymenty(&Wykazy(), pod, a, false, nullptr), 3);

    // A changed direction makes the list reload though nothing was stored.
    EXPECT_TRUE(lista->CzyOdswiezac());
    lista->UstawKierunekSortowania(true);
    EXPECT_TRUE(lista->CzyOdswiezac());
}

TEST_P(AsortymentTest, CyclesAndMissingParentsAreRepaired)
{
    const int x = Wstaw(u"X"_s);
    const int y = Wstaw(u"Y"_s, QString::number(x));
    Ustaw(x, QString::number(y));
    const int sierota = Wstaw(u"Sierota"_s, u"999"_s);
    // Loading the list is what repairs the links in the database. The cycle is cut at X, which
    // becomes top-level and keeps Y below it, and the link to the absent 999 is emptied.
    auto lista = Lista();
    EXPECT_EQ(Link(x), QString());
    EXPECT_EQ(Link(y), QString::number(x));
    EXPECT_EQ(Link(sierota), QString());
    EXPECT_EQ(Drzewo(*lista->PodajKorzen()), u"*(X(Y),Sierota)"_s);
}

TEST_P(AsortymentTest, DefaultAssortmentIsEnsured)
{
    // With no assortment stored, one is created and its id goes into parameter 33.
    ZapewnijDomyslnyAsortyment(&Wykazy());
    EXPECT_EQ(Liczba(u"select count(*) from Asort where Nazwa = 'Domyślny'"_s), 1);
    const int domyslny = Liczba(u"select AsId from Asort"_s);
    EXPECT_EQ(Wykazy().PodajParametr(33)->GetAsInteger(), domyslny);

    const int b = Dodaj(u"B"_s);
    UsunAsortyment(Baza(), domyslny);
    // The parameter now points to a deleted row. An assortment that exists is taken as the
    // default, so no second one is created.
    ZapewnijDomyslnyAsortyment(&Wykazy());
    EXPECT_EQ(Wykazy().PodajParametr(33)->GetAsInteger(), b);
    EXPECT_EQ(Liczba(u"select count(*) from Asort"_s), 1);

    const int towar = DodajTowar(u"1"_s, {{u"AsId"_s, b}});
    EXPECT_FALSE(CzyTowarBezAutoEtykiet(&Wykazy(), towar));
    Baza().ExecSQL(u"update Asort set BezAutoEtykiet = 1"_s);
    EXPECT_TRUE(CzyTowarBezAutoEtykiet(&Wykazy(), towar));
    // Unknown goods count as not excluded from automatic labels.
    EXPECT_FALSE(CzyTowarBezAutoEtykiet(&Wykazy(), 999));
}

// The label and stock-indicator flags are the shop's to change unless head office imposes them, and nobody's
// while an outside head-office system manages the goods.
TEST_P(AsortymentTest, FlagsFollowShopCommandsAndHeadOfficeManagement)
{
    const int id = Dodaj(u"A"_s);
    EXPECT_TRUE(CzyWolnoZmieniacAutoEtykiety(&Wykazy()));

    Baza().ZapiszWartoscKonfiguracji(u"PoleceniaZCentrali"_s, u"NarzucacSklepomBlokadeWydrukuEtykiet"_s,
                                     u"1"_s);
    Baza().ZapiszWartoscKonfiguracji(u"PoleceniaZCentrali"_s, u"NarzucacSklepomZapasGenZamAsort"_s, u"0"_s);
    Baza().ZapiszWartoscKonfiguracji(u"Firma"_s, u"NrSklepu"_s, u"3"_s);
    // This setting lies outside the database and would reach other tests, so it is set just for
    // the loading of the shop's lists and removed right after.
    Ustawienia::Instalacji()->setValue(u"Instalacja/LiczbaSklepowSieci"_s, 5);
    auto sklep = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &Baza());
    sklep->WczytajWszystkieGrupy();
    Ustawienia::Instalacji()->remove(u"Instalacja/LiczbaSklepowSieci"_s);
    EXPECT_FALSE(CzyWolnoZmieniacAutoEtykiety(sklep.get()));
    EXPECT_TRUE(CzyWolnoZmieniacWskaznikZapasu(sklep.get()));
    auto a = TDmQORWDBase::Utworz<TDmQORAsortyment>(nullptr, sklep.get());
    a->Wczytaj(id);
    // The column holds the opposite of the setter's value. The imposed flag ignores the change and
    // stays 0, while the stock indicator, not imposed, is stored.
    a->UstawAutoEtykiety(false);
    a->UstawWskaznikZapasu(4);
    a->Zapisz();
    EXPECT_EQ(Liczba(u"select BezAutoEtykiet from Asort where AsId = :Id"_s, {{u"Id"_s, id}}), 0);
    EXPECT_EQ(Liczba(u"select Param1 from Asort where AsId = :Id"_s, {{u"Id"_s, id}}), 4);
    auto nowy = TDmQORWDBase::Utworz<TDmQORAsortyment>(nullptr, sklep.get());
    nowy->UstawNazwe(u"B"_s);
    // On a new assortment the shop's choice does get through, and the column becomes 1.
    nowy->UstawAutoEtykiety(false);
    const int b = nowy->Zapisz();
    EXPECT_EQ(Liczba(u"select BezAutoEtykiet from Asort where AsId = :Id"_s, {{u"Id"_s, b}}), 1);

    // With the exchange on, head office managing goods takes both flags away.
    Baza().ZapiszWartoscKonfiguracji(u"KontrolaCentralna"_s, u"ZarzTowK"_s, u"1"_s);
    // The exchange is switched on before the groups are loaded again, so that the new setting is
    // read with it in force.
    Wykazy().WymianaZCentrala = true;
    Wykazy().WczytajWszystkieGrupy();
    EXPECT_FALSE(CzyWolnoZmieniacWskaznikZapasu(&Wykazy()));
    EXPECT_FALSE(Nowy()->CzyMoznaZmieniacAutoEtykiety());
    EXPECT_FALSE(Nowy()->CzyMoznaZmieniacWskaznikZapasu());
}

} // namespace
