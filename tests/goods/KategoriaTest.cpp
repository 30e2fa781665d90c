/*
 * Exercises goods categories: their linked parameters with order and defaults, unique names, the
 * size parameter, deletion, and the alignment of parameter values on goods. The fixture builds
 * parameters and categories through the modules, then reads the link table directly to compare
 * what was stored. A category's parameter list is edited in memory and reaches the table when the
 * category is saved. Error codes and change rows show which rule refused a step and what was
 * logged.
 */
#include "framework/QORWDError.h"
#include "goods/DmQORKategoria.h"
#include "goods/DmQORListaKategorii.h"
#include "goods/DmQORListaParametrow.h"
#include "goods/DmQORParametr.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/goods/SlownikiTest.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

class KategoriaTest : public SlownikiTest
{
protected:
    TDmQORWDBase::TModul<TDmQORKategoria> Nowa()
    {
        return TDmQORWDBase::Utworz<TDmQORKategoria>(nullptr, &Wykazy());
    }

    // Makes a parameter whose values are a list of names; a default for it is a number that points
    // into that list.
    int Lista(const QString& nazwa, const QStringList& wartosci)
    {
        auto p = TDmQORWDBase::Utworz<TDmQORParametr>(nullptr, &Wykazy());
        p->UstawNazwe(nazwa);
        for (const QString& w : wartosci)
            p->DodajWartosc(w);
        return p->Zapisz();
    }

    // Makes a parameter whose value is a number between two bounds. The range flag is set before
    // the bounds.
    int Zakres(const QString& nazwa, int od, int doo)
    {
        auto p = TDmQORWDBase::Utworz<TDmQORParametr>(nullptr, &Wykazy());
        p->UstawNazwe(nazwa);
        p->UstawZakres(true);
        p->UstawWartMin(od);
        p->UstawWartMax(doo);
        return p->Zapisz();
    }

    // Each parameter with its default (null when the pair's second is below -999).
    int Dodaj(const QString& nazwa, const QList<std::pair<int, int>>& parametry)
    {
        auto k = Nowa();
        k->UstawNazwe(nazwa);
        TDmQORListaParametrow& lista = *k->PodajListeParametrow();
        for (const auto& [parId, domyslna] : parametry) {
            // Adding a row leaves the list standing on it, so the field written next belongs to
            // that row.
            lista.DodajWierszElementu(parId);
            if (domyslna < -999)
                lista.Query->FieldByName(u"WartDom"_s).SetNull();
            else
                lista.Query->FieldByName(u"WartDom"_s).SetAsInteger(domyslna);
        }
        return k->Zapisz();
    }

    // Gives each link as parameter@position=default in position order, read from the table and not
    // from a loaded category.
    QStringList Zapisane(int katId)
    {
        auto q =
            Otworz(u"select ParId, Kolejnosc, WartDom from KatParam where KatId = :Id order by Kolejnosc"_s,
                   {{u"Id"_s, katId}});
        QStringList wynik;
        // A null default would read as 0 here, so the text can't tell the two apart.
        for (q->First(); !q->GetEof(); q->Next())
            wynik << u"%1@%2=%3"_s.arg(q->FieldByName(u"ParId"_s).GetAsInteger())
                         .arg(q->FieldByName(u"Kolejnosc"_s).GetAsInteger())
                         .arg(q->FieldByName(u"WartDom"_s).GetAsInteger());
        return wynik;
    }
};

TRELVO_NA_OBU_SILNIKACH(KategoriaTest);

// Covers what a save does to the parameter list: repeats are dropped, positions run from 1 without
// gaps, and defaults are brought within the parameter's values.
TEST_P(KategoriaTest, SavesParametersGaplessOnceWithDefaultsWithinTheirValues)
{
    const int kolor = Lista(u"Kolor"_s, {u"czerwony"_s, u"zielony"_s, u"niebieski"_s});
    const int wzrost = Zakres(u"Wzrost"_s, 0, 100);
    const int waga = Zakres(u"Waga"_s, 5, 9);
    const int pusta = Lista(u"Bez wartości"_s, {u"x"_s});
    // Takes the values away behind the module's back, which leaves a list parameter with nothing
    // to check a default against.
    Baza().ExecSQL(u"delete from ParWartosc where ParId = :P"_s, {{u"P"_s, pusta}});

    const int id =
        Dodaj(u"  Odzież "_s, {{wzrost, 150}, {kolor, 7}, {wzrost, 3}, {waga, -1000}, {pusta, 42}});
    // The range 0 to 100 cuts 150 to 100, and the repeated wzrost with 3 is dropped. Default 7 is
    // outside a list of three and becomes 0. The null default of waga becomes its lower bound 5,
    // and 42 stays because pusta has no values. Dropping the repeat leaves no gap, so waga gets
    // position 3.
    EXPECT_EQ(Zapisane(id), (QStringList{u"%1@1=100"_s.arg(wzrost), u"%1@2=0"_s.arg(kolor),
                                         u"%1@3=5"_s.arg(waga), u"%1@4=42"_s.arg(pusta)}));
    // 181 is the change code of a new category, 183 of a changed one and 182 of a deleted one; the
    // name is logged trimmed.
    EXPECT_EQ(Zmiany(1), QStringList{u"181:%1:Odzież"_s.arg(id)});
    EXPECT_TRUE(
        Baza().WczytajWartoscKonfiguracji(u"ZmianyKonfiguracji"_s, u"KategorieIParametry"_s).has_value());
    // A new category also gets two rows in Zasob under table number 1012; the delete test checks
    // that such rows disappear with it.
    EXPECT_EQ(Liczba(u"select count(*) from Zasob where Tabela = 1012 and Id = :Id"_s, {{u"Id"_s, id}}), 2);

    // Loaded back in the saved order; reordering and saving rewrites the positions.
    auto k = Nowa();
    k->Wczytaj(id);
    EXPECT_EQ(k->PodajNazwe(), u"Odzież"_s);
    TDmQORListaParametrow& lista = *k->PodajListeParametrow();
    ASSERT_EQ(lista.PodajIlosc(), 4);
    lista.UstawPozycje(1);
    EXPECT_EQ(lista.PodajId(), kolor);
    // Swaps the first two rows in memory. The row removed next is the fourth, pusta, which the
    // swap did not move.
    lista.Query->Exchange(0, 1);
    lista.UstawPozycje(3);
    lista.UsunWiersz();
    k->Zapisz();
    // Positions are numbered afresh from the row order: kolor is now 1, wzrost 2 and waga 3, each
    // with its default unchanged.
    EXPECT_EQ(Zapisane(id),
              (QStringList{u"%1@1=0"_s.arg(kolor), u"%1@2=100"_s.arg(wzrost), u"%1@3=5"_s.arg(waga)}));
    EXPECT_EQ(Zmiany(1).last(), u"183:%1:Odzież"_s.arg(id));

    // A save without the list asked for leaves the parameters alone.
    auto bez = Nowa();
    bez->Wczytaj(id);
    bez->Zapisz();
    EXPECT_EQ(Zapisane(id).size(), 3);
}

TEST_P(KategoriaTest, NamesTrimmedAndUniqueButForTheOwnId)
{
    const int a = Dodaj(u"A"_s, {});
    const int b = Dodaj(u"B"_s, {});
    auto k = Nowa();
    k->Wczytaj(a);
    k->UstawNazwe(u" A "_s);
    // The duplicate check leaves out the category's own id, so saving " A " over "A" passes.
    EXPECT_EQ(k->Zapisz(), a);
    k->UstawNazwe(u"B"_s);
    // Caught by hand rather than through KodBledu, because the extra text matters too: it carries
    // the id of the category that already holds the name.
    try {
        k->Zapisz();
        ADD_FAILURE();
    } catch (const EQORWDError& e) {
        EXPECT_EQ(e.MacCode(), 2878);
        EXPECT_EQ(e.PodajTekstDodatkowy(), QString::number(b));
    }
    auto n = Nowa();
    n->UstawNazwe(u"   "_s);
    EXPECT_EQ(KodBledu([&] { n->Zapisz(); }), 2877);
    // The refused rename and the refused blank name must have written nothing, so there are still
    // two categories and A keeps its name.
    EXPECT_EQ(Liczba(u"select count(*) from Kategoria"_s), 2);
    EXPECT_EQ(Liczba(u"select count(*) from Kategoria where Nazwa = 'A'"_s), 1);
}

TEST_P(KategoriaTest, SizeParameterAndFormatAttributes)
{
    const int rozmiar = Lista(u"Rozmiar"_s, {u"S"_s, u"M"_s});
    const int dlugosc = Zakres(u"Długość"_s, 1, 9);
    const int obcy = Lista(u"Obcy"_s, {u"x"_s});
    const int id = Dodaj(u"Buty"_s, {{rozmiar, 1}, {dlugosc, 1}});

    auto k = Nowa();
    k->Wczytaj(id);
    // Until they are set, the size parameter reads -1, the code format is empty and there is no
    // parameter record.
    EXPECT_EQ(k->PodajParametrRozmiaru(), -1);
    EXPECT_EQ(k->PodajFormatKodu(), QString());
    EXPECT_EQ(k->PodajRekordParametruRozmiaru(), nullptr);
    // Only the first of these three calls takes effect. dlugosc is a range and not a list, and
    // obcy is not linked to this category, so both are ignored and rozmiar stays.
    k->UstawParametrRozmiaru(rozmiar);
    k->UstawParametrRozmiaru(dlugosc);
    k->UstawParametrRozmiaru(obcy);
    EXPECT_EQ(k->PodajParametrRozmiaru(), rozmiar);
    ASSERT_NE(k->PodajRekordParametruRozmiaru(), nullptr);
    EXPECT_EQ(k->PodajRekordParametruRozmiaru()->PodajLiczbeWartosci(), 2);
    k->UstawFormatKodu(u"AB0001"_s);
    k->Zapisz();

    auto w = Nowa();
    w->Wczytaj(id);
    EXPECT_EQ(w->PodajParametrRozmiaru(), rozmiar);
    EXPECT_EQ(w->PodajFormatKodu(), u"AB0001"_s);
    // Removed from the category, it reads as none.
    TDmQORListaParametrow& lista = *w->PodajListeParametrow();
    // rozmiar was linked first, so it is row 0. The size parameter is checked against the list in
    // memory, and no save is needed for it to read -1.
    lista.UstawPozycje(0);
    lista.UsunWiersz();
    EXPECT_EQ(w->PodajParametrRozmiaru(), -1);
}

// Covers two rules: a category can't be deleted while goods belong to it, and aligning gives goods
// the parameters of their category and removes others.
TEST_P(KategoriaTest, DeleteRefusedWhileGoodsBelongAndValuesAligned)
{
    const int kolor = Lista(u"Kolor"_s, {u"czerwony"_s, u"zielony"_s});
    const int wzrost = Zakres(u"Wzrost"_s, 0, 100);
    const int id = Dodaj(u"Odzież"_s, {{kolor, 1}, {wzrost, 50}});
    const int towar = DodajTowar(u"1"_s, {{u"Nazwa"_s, u" Koszula "_s}, {u"KatId"_s, id}});
    const int obcy = DodajTowar(u"2"_s);
    // Gives the goods without a category a stray parameter value, which the alignment has to
    // remove.
    Baza().ExecSQL(u"insert into TowWartosc (TowId, ParId, Wartosc) values (:T, :P, 1)"_s,
                   {{u"T"_s, obcy}, {u"P"_s, kolor}});

    try {
        TDmQORKategoria::UsunKategorie(Baza(), id);
        ADD_FAILURE();
    } catch (const EQORWDError& e) {
        EXPECT_EQ(e.MacCode(), 2879);
        // The error names the goods that block the delete, as the id in brackets and the trimmed
        // name.
        EXPECT_EQ(e.PodajTekstDodatkowy(), u"[%1] Koszula"_s.arg(towar));
    }
    // The refused delete must leave the category's parameter links in place.
    EXPECT_EQ(Liczba(u"select count(*) from KatParam"_s), 2);

    TDmQORKategoria::UzgodnijWartosciParametrowTowarow(&Wykazy());
    auto wartosci = [&] {
        auto q = Otworz(u"select TowId, ParId, Wartosc from TowWartosc order by TowId, ParId"_s);
        QStringList w;
        for (q->First(); !q->GetEof(); q->Next())
            w << u"%1/%2=%3"_s.arg(q->FieldByName(u"TowId"_s).GetAsInteger())
                     .arg(q->FieldByName(u"ParId"_s).GetAsInteger())
                     .arg(q->FieldByName(u"Wartosc"_s).GetAsInteger());
        return w;
    };
    // The goods in the category now hold its defaults, 1 and 50, and the stray value of the other
    // goods is gone.
    EXPECT_EQ(wartosci(),
              (QStringList{u"%1/%2=1"_s.arg(towar).arg(kolor), u"%1/%2=50"_s.arg(towar).arg(wzrost)}));

    // With no goods left in the category the delete goes through, and takes the parameter links
    // and the Zasob rows with it.
    Baza().ExecSQL(u"update Towar set KatId = NULL"_s);
    TDmQORKategoria::UsunKategorie(Baza(), id);
    EXPECT_EQ(Liczba(u"select count(*) from Kategoria"_s), 0);
    EXPECT_EQ(Liczba(u"select count(*) from KatParam"_s), 0);
    EXPECT_EQ(Liczba(u"select count(*) from Zasob where Tabela = 1012"_s), 0);
    EXPECT_EQ(Zmiany(1).last(), u"182:%1:"_s.arg(id));
    // The overload taking the database does the same work. No goods have a category now, so no
    // values may remain.
    TDmQORKategoria::UzgodnijWartosciParametrowTowarow(Baza());
    EXPECT_EQ(wartosci(), QStringList());
}

TEST_P(KategoriaTest, CommonParametersOfCategories)
{
    QList<int> p;
    for (int i = 0; i < 4; ++i)
        p << Zakres(u"P%1"_s.arg(i), 0, 9);
    const int k1 = Dodaj(u"K1"_s, {{p[0], 0}, {p[1], 0}, {p[2], 0}});
    const int k2 = Dodaj(u"K2"_s, {{p[1], 0}, {p[2], 0}, {p[3], 0}});
    TMacSetOfIntegers parametry;
    for (int id : p)
        parametry.Add(id);
    TMacSetOfIntegers kategorie;
    kategorie.Add(k1);
    kategorie.Add(k2);
    // Narrows the passed set in place and returns how many are left: K1 has P0 to P2 and K2 has P1
    // to P3, so P1 and P2 remain.
    EXPECT_EQ(TDmQORKategoria::OgraniczDoWspolnychParametrow(Baza(), parametry, kategorie), 2);
    EXPECT_EQ(parametry.Values(), (std::vector<int>{p[1], p[2]}));
    // With no categories to compare, nothing counts as common and the result is 0.
    EXPECT_EQ(TDmQORKategoria::OgraniczDoWspolnychParametrow(Baza(), parametry, TMacSetOfIntegers()), 0);
}

TEST_P(KategoriaTest, CategoryList)
{
    const int b = Dodaj(u"b"_s, {});
    const int a = Dodaj(u"a"_s, {});
    // Inserted by SQL because saving through the module refuses a blank name.
    Baza().ExecSQL(u"insert into Kategoria (Nazwa) values ('  ')"_s);
    auto lista = TDmQORWDBase::Utworz<TDmQORListaKategorii>(nullptr, false, &Wykazy());
    lista->UstawPoleSortowania(u"nazwa"_s);
    EXPECT_EQ(lista->PoleSortowania, u"Nazwa"_s);
    lista->UstawKierunekSortowania(false);
    lista->Wczytaj();
    ASSERT_EQ(lista->PodajIlosc(), 3);
    // Descending by name gives b, a and then the blank one, so row 0 is b and row 2 the nameless
    // category.
    lista->UstawPozycje(0);
    EXPECT_EQ(lista->PodajId(), b);
    lista->UstawPozycje(2);
    // A blank name is shown as a placeholder text.
    EXPECT_EQ(lista->PodajOpis(), u"<bez nazwy>"_s);
    lista->UstawPoleSortowania(u"Opis"_s);
    EXPECT_EQ(lista->PoleSortowania, u"Nazwa"_s);

    DodajTowar(u"1"_s, {{u"KatId"_s, a}});
    // Deleting through the list obeys the same rule as the direct delete: goods in the category
    // give 2879.
    EXPECT_EQ(KodBledu([&] { lista->UsunElement(a); }), 2879);
    lista->PrzywrocElement(a);
    EXPECT_EQ(Liczba(u"select count(*) from Kategoria"_s), 3);
}


// Another program links a parameter to the category while its card is open: the card's save takes away,
// reorders and adds only what the user changed, and the other program's parameter stays; a second save of
// the same card writes against what the first one stored.
TEST_P(KategoriaTest, SaveKeepsParameterAnotherProgramLinked)
{
    const int a = Zakres(u"A"_s, 0, 9);
    const int b = Zakres(u"B"_s, 0, 9);
    const int c = Zakres(u"C"_s, 0, 9);
    const int d = Zakres(u"D"_s, 0, 9);
    const int e = Zakres(u"E"_s, 0, 9);
    const int id = Dodaj(u"Obuwie"_s, {{a, 1}, {b, 2}, {c, 3}});
    auto k = Nowa();
    k->Wczytaj(id);
    TDmQORListaParametrow& lista = *k->PodajListeParametrow();
    ASSERT_EQ(lista.PodajIlosc(), 3);

    // A second connection plays the other program, so its write does not pass through the open
    // card.
    const std::unique_ptr<TQORBazaDanych> inny = Db().NowePolaczenie();
    inny->ExecSQL(u"insert into KatParam (KatId, ParId, Kolejnosc, WartDom) values (:K, :P, 9, 4)"_s,
                  {{u"K"_s, id}, {u"P"_s, d}});
    // The card holds a, b, c. Removing b and swapping the rest gives c, a, and e is added at the
    // end. The list was loaded before d was linked, so it knows nothing of d.
    lista.UstawPozycje(1);
    lista.UsunWiersz();
    lista.Query->Exchange(0, 1);
    lista.DodajWierszElementu(e);
    lista.Query->FieldByName(u"WartDom"_s).SetAsInteger(5);
    k->Zapisz();
    // The card's own rows are numbered 1 to 3, while d keeps the position 9 and default 4 that the
    // other program gave it.
    EXPECT_EQ(Zapisane(id), (QStringList{u"%1@1=3"_s.arg(c), u"%1@2=1"_s.arg(a), u"%1@3=5"_s.arg(e),
                                         u"%1@9=4"_s.arg(d)}));

    // Changes a row that the card also holds but does not touch before its next save.
    inny->ExecSQL(u"update KatParam set WartDom = 7 where KatId = :K and ParId = :P"_s,
                  {{u"K"_s, id}, {u"P"_s, c}});
    lista.UstawPozycje(2);
    ASSERT_EQ(lista.PodajId(), e);
    lista.UsunWiersz();
    k->Zapisz();
    // The second save only removes e. It compares with what the first save stored, so c keeps the
    // foreign 7 instead of going back to 3.
    EXPECT_EQ(Zapisane(id), (QStringList{u"%1@1=7"_s.arg(c), u"%1@2=1"_s.arg(a), u"%1@9=4"_s.arg(d)}));
}

} // namespace
