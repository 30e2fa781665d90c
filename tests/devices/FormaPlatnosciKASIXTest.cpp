// The till's payment forms on both engines: positions, the configuration rows the till reads, the change
// registrations, soft delete and restore, and the list's filters, texts, order and moves.

#include "config/DmQORWDWykazy.h"
#include "devices/DmQORFormaPlatnosciKASIX.h"
#include "devices/DmQORListaFormPlatnosciKASIX.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/support/BazaTest.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

// Tests save and load through separate modules owned by one Wykazy, so their expectations rest on
// what reached the database and not on what a module still holds in memory. Configuration rows and
// change registrations are read next to the form itself, because one save has to keep all three in
// step.
class FormaPlatnosciTest : public BazaTest
{
protected:
    void SetUp() override
    {
        BazaTest::SetUp();
        // A skip raised in the base SetUp ends only that method, so without this return the module
        // would be created on a database that was not prepared.
        if (IsSkipped())
            return;
        Wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &Baza());
    }
    void TearDown() override
    {
        // The module was created on Baza(), so it goes before the base class takes the database
        // down.
        Wykazy.reset();
        BazaTest::TearDown();
    }

    // Returns the id given by Zapisz. The position is not a parameter, because a new form gets it
    // when it is saved.
    int Dodaj(const QString& nazwa, int typ = 0, bool reszta = false, bool autoryzacja = false)
    {
        auto f = TDmQORWDBase::Utworz<TDmQORFormaPlatnosciKASIX>(nullptr, Wykazy.get());
        f->UstawNazwe(nazwa);
        f->UstawTyp(typ);
        f->UstawResztaDozwolona(reszta);
        f->UstawWymaganaAutoryzacja(autoryzacja);
        return f->Zapisz();
    }

    // A new module is loaded on each call, so unsaved values of another module never show here.
    TDmQORWDBase::TModul<TDmQORFormaPlatnosciKASIX> Wczytana(int id)
    {
        auto f = TDmQORWDBase::Utworz<TDmQORFormaPlatnosciKASIX>(nullptr, Wykazy.get());
        f->Wczytaj(id);
        return f;
    }

    // The form's configuration rows as "group=value".
    QStringList Konfiguracja(int id)
    {
        // ParNazwa holds the form's id as text, hence the string parameter. The pattern takes both
        // PosPaymentForm and PosPaymentFormAuth, and the ordering puts the shorter name first.
        auto q = Otworz(u"select ParGrupa, ParWartosc from Konfig where ParNazwa = :Id and ParGrupa like "
                        "'PosPaymentForm%' order by ParGrupa"_s,
                        {{u"Id"_s, QString::number(id)}});
        QStringList w;
        for (q->First(); !q->GetEof(); q->Next())
            w << q->FieldByName(u"ParGrupa"_s).GetAsString() + u'=' +
                     q->FieldByName(u"ParWartosc"_s).GetAsString();
        return w;
    }

    // The listed names in list order with the texts of type, change and authorisation.
    QStringList Wiersze(TDmQORListaFormPlatnosciKASIX& l)
    {
        QStringList w;
        for (int i = 0; i < l.PodajIlosc(); ++i) {
            // Moves the query to row i; the field reads below take the current row.
            l.UstawPozycje(i);
            w << l.Query->FieldByName(u"Nazwa"_s).GetAsString() + u'/' +
                     l.Query->FieldByName(u"Typ"_s).GetDisplayText() + u'/' +
                     l.Query->FieldByName(u"Reszta"_s).GetDisplayText() + u'/' +
                     l.Query->FieldByName(u"Autoryzacja"_s).GetDisplayText();
        }
        return w;
    }

    // The filter has to be set before Wczytaj. 0 lists the active forms, 1 the deleted ones and 2
    // both.
    TDmQORWDBase::TModul<TDmQORListaFormPlatnosciKASIX> Lista(int filtr = 0)
    {
        auto l = TDmQORWDBase::Utworz<TDmQORListaFormPlatnosciKASIX>(nullptr, Wykazy.get());
        l->FiltrAktywnych = filtr;
        l->Wczytaj();
        return l;
    }

    TDmQORWDBase::TModul<TDmQORWDWykazy> Wykazy{nullptr, {}};
};

TRELVO_NA_OBU_SILNIKACH(FormaPlatnosciTest);

TEST_P(FormaPlatnosciTest, NowaFormaIdzieNaKoniecIPiszeKonfiguracjeKasy)
{
    const int gotowka = Dodaj(u"Gotówka"_s, 0, true);
    EXPECT_EQ(Wczytana(gotowka)->PodajKolejnosc(), 1);
    // The value is the change flag, the type and the name run together: true, 0 and "Gotówka" give
    // "10Gotówka".
    EXPECT_EQ(Konfiguracja(gotowka), QStringList{u"PosPaymentForm=10Gotówka"_s});
    // After the code 390 and the id come type, change, authorisation, name and position, so the
    // closing 1 is the position checked above.
    EXPECT_EQ(ZmianyTabeli(34), QStringList{u"390:%1:0/1/0/Gotówka/1"_s.arg(gotowka)});

    int piata = -1;
    for (int i = 2; i <= 5; ++i)
        piata = Dodaj(u"F%1"_s.arg(i));
    // Positions 2 to 5 are taken by now. The deleted fifth form still holds 5, so the next form
    // gets 6.
    UsunFormePlatnosciKASIX(Baza(), piata);
    const int szosta = Dodaj(QString(70, u'x'));
    auto f = Wczytana(szosta);
    EXPECT_EQ(f->PodajKolejnosc(), 6) << "a deleted form keeps its position";
    EXPECT_EQ(f->PodajNazwe(), QString(60, u'x'));
    EXPECT_TRUE(f->CzyAktywny());
}

TEST_P(FormaPlatnosciTest, AutoryzacjaMaWierszTylkoGdyJestZaznaczona)
{
    // Two forms first, so that the third gets position 3, the last part of its change text.
    Dodaj(u"A"_s);
    Dodaj(u"B"_s);
    const int id = Dodaj(u"  Karta "_s, 2, false, true);
    EXPECT_EQ(Konfiguracja(id), (QStringList{u"PosPaymentForm=02Karta"_s, u"PosPaymentFormAuth=1"_s}));
    EXPECT_EQ(ZmianyTabeli(34).last(), u"390:%1:2/0/1/  Karta /3"_s.arg(id))
        << "the change text keeps blanks";

    auto f = Wczytana(id);
    // Clearing the flag has to remove the PosPaymentFormAuth row; a row left with the value 0
    // would fail the comparison.
    f->UstawWymaganaAutoryzacja(false);
    f->Zapisz();
    EXPECT_EQ(Konfiguracja(id), QStringList{u"PosPaymentForm=02Karta"_s});
    EXPECT_EQ(ZmianyTabeli(34).last(), u"391:%1:2/0/0/  Karta /3"_s.arg(id));

    // SQL puts in a type past the setter. Loading turns 9 into 6, and the next save carries that 6
    // into the till's row.
    Baza().ExecSQL(u"update FormaPlatnKasix7 set Typ = 9 where FormaId = :Id"_s, {{u"Id"_s, id}});
    auto obca = Wczytana(id);
    EXPECT_EQ(obca->PodajTyp(), 6);
    obca->Zapisz();
    EXPECT_EQ(Konfiguracja(id), QStringList{u"PosPaymentForm=06Karta"_s});
}

TEST_P(FormaPlatnosciTest, UsuniecieZostawiaWierszBezKonfiguracjiAPrzywrocenieJaOddaje)
{
    const int id = Dodaj(u"Bon"_s, 4, true, true);
    UsunFormePlatnosciKASIX(Baza(), id);
    EXPECT_FALSE(Wczytana(id)->CzyAktywny());
    EXPECT_TRUE(Konfiguracja(id).isEmpty());
    // Both rows were removed on deletion, so restoring has to rebuild them from the values kept in
    // the form's own row.
    PrzywrocFormePlatnosciKASIX(Baza(), id);
    EXPECT_TRUE(Wczytana(id)->CzyAktywny());
    EXPECT_EQ(Konfiguracja(id), (QStringList{u"PosPaymentForm=14Bon"_s, u"PosPaymentFormAuth=1"_s}));
    const QStringList z = ZmianyTabeli(34);
    // mid(1) skips the 390 of the creation. Deleting and restoring register only the id, with an
    // empty text after it.
    EXPECT_EQ(z.mid(1), (QStringList{u"392:%1:"_s.arg(id), u"393:%1:"_s.arg(id)}));
}

TEST_P(FormaPlatnosciTest, ListaFiltrujeSortujeOpisujeIZamieniaKolejnosc)
{
    const int a = Dodaj(u"Czek"_s, 3);
    Dodaj(u"Bon"_s, 4, true, true);
    const int c = Dodaj(u"Inna"_s, 1);
    Baza().ExecSQL(u"update FormaPlatnKasix7 set Typ = 7 where FormaId = :Id"_s, {{u"Id"_s, c}});
    const int usunieta = Dodaj(u"Stara"_s, 5);
    UsunFormePlatnosciKASIX(Baza(), usunieta);

    // An unknown type is listed as three question marks; the backslash keeps the literal from
    // forming a trigraph before the slash.
    EXPECT_EQ(Wiersze(*Lista()),
              (QStringList{u"Czek/czek/nie/nie"_s, u"Bon/bon/tak/tak"_s, u"Inna/??\?/nie/nie"_s}));
    EXPECT_EQ(Wiersze(*Lista(1)), QStringList{u"Stara/przelew/nie/nie"_s});
    EXPECT_EQ(Lista(2)->PodajIlosc(), 4);

    auto l = Lista();
    // The sort settings work from the next Wczytaj on. Descending by name, Inna comes before Czek
    // and Bon.
    l->UstawPoleSortowania(u"nazwa"_s);
    l->UstawKierunekSortowania(false);
    l->Wczytaj();
    EXPECT_EQ(Wiersze(*l).first(), u"Inna/??\?/nie/nie"_s);

    auto p = Lista();
    const int zmiany = ZmianyTabeli(34).size();
    // True moves a row towards the start and false towards the end, so these two calls push the
    // first row up and the last one down.
    ZamienKolejnoscFormPlatnosci(*p, 0, true);
    ZamienKolejnoscFormPlatnosci(*p, 2, false);
    EXPECT_EQ(ZmianyTabeli(34).size(), zmiany) << "the list's ends move nothing";
    ZamienKolejnoscFormPlatnosci(*p, 1, true);
    EXPECT_EQ(Wiersze(*Lista()).first(), u"Bon/bon/tak/tak"_s);
    EXPECT_EQ(Wczytana(a)->PodajKolejnosc(), 2);
}

// A move is one change: when the database refuses the second form's save, the first keeps its place too.
TEST_P(FormaPlatnosciTest, OdrzuconaZamianaNieZmieniaZadnejFormy)
{
    const int a = Dodaj(u"Czek"_s, 3);
    const int b = Dodaj(u"Bon"_s, 4);
    const int zmiany = ZmianyTabeli(34).size();
    // Only the row of a is refused, while the move is asked for b. Whatever was already written
    // for b must be undone, including its configuration row and its change registration.
    OdmowZapisu(u"FormaPlatnKasix7"_s, u"new.FormaId = %1"_s.arg(a));
    auto p = Lista();
    EXPECT_ANY_THROW(ZamienKolejnoscFormPlatnosci(*p, 1, true));
    EXPECT_EQ(Wczytana(a)->PodajKolejnosc(), 1);
    EXPECT_EQ(Wczytana(b)->PodajKolejnosc(), 2);
    EXPECT_EQ(ZmianyTabeli(34).size(), zmiany);
    EXPECT_EQ(Konfiguracja(b), QStringList{u"PosPaymentForm=04Bon"_s});
}

} // namespace
