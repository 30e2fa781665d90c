// The context filters of the goods dictionary lists narrow the rows each list reads from the database.

#include "contractors/DmQORListaKrajow.h"
#include "goods/DmQORListaGrup.h"
#include "goods/DmQORListaGrupAkcyzowych.h"
#include "goods/DmQORListaJednostek.h"
#include "goods/DmQORListaKategorii.h"
#include "goods/DmQORListaKodowWazonych.h"
#include "goods/DmQORListaMagazynow.h"
#include "goods/DmQORListaParametrow.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORFiltrKontekstowy.h"
#include "platform/qordb/QORPolaFiltrowane.h"
#include "tests/goods/SlownikiTest.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

class FiltryListSlownikow : public SlownikiTest
{
};
TRELVO_NA_OBU_SILNIKACH(FiltryListSlownikow);

using TUtworzListe = std::function<TDmQORWDBase::TModul<TDmQORListaElementow>(TDmQORWDWykazy&)>;

// Returns a factory instead of a list, so one table can hold lists of different types and the test
// can create each after its rows are inserted. The setup function runs while the concrete type is
// still known; after that the list is seen only as TDmQORListaElementow.
template <class T> TUtworzListe Lista(std::function<void(T&)> ustaw = {})
{
    return [ustaw](TDmQORWDWykazy& wykazy) {
        auto lista = TDmQORWDBase::Utworz<T>(nullptr, false, &wykazy);
        // Most table rows pass no setup, and calling an empty std::function would throw.
        if (ustaw)
            ustaw(*lista);
        // The move hands ownership to the base-typed holder, so the caller of the factory owns the
        // list.
        return TDmQORWDBase::TModul<TDmQORListaElementow>(std::move(lista));
    };
}

// Names of the rows the list read, in its order.
QStringList Nazwy(TDmQORListaElementow& lista)
{
    // Walks the rows already read and leaves the cursor past the last one, so code that needs a
    // row afterwards must position the query again.
    QStringList nazwy;
    for (lista.Query->First(); !lista.Query->GetEof(); lista.Query->Next())
        nazwy << lista.Query->FieldByName(u"Nazwa"_s).GetAsString();
    return nazwy;
}

// A filter on the list's first text column (its name) or its first number column (its id).
void Filtruj(TDmQORListaElementow& lista, int rodzaj, const QString& tekst, double id = 0)
{
    // The pattern takes its fields from the list, so UstalDostepnePola has to run on the list
    // first. The filter is only added here; the caller reads the rows again with Wczytaj.
    TQORFiltrKontekstowy wzor(rodzaj);
    wzor.SkopiujDaneZ(*lista.PolaTekstowe, *lista.PolaLiczbowe, nullptr);
    // Set again after the copy, so that the kind is the caller's whatever SkopiujDaneZ left in it.
    wzor.Rodzaj = rodzaj;
    for (int i = 0; i < wzor.PolaTekstowe.GetIleDostepnych(); ++i)
        wzor.PolaTekstowe.SetWybrane(i, i == 0);
    for (int i = 0; i < wzor.PolaLiczbowe.GetIleDostepnych(); ++i)
        wzor.PolaLiczbowe.SetWybrane(i, i == 0);
    wzor.FiltrowanieTekstu.SetSekwencja(tekst);
    // Operator 2 keeps ids equal to or above Wartosc1; a text filter leaves the number condition
    // at 0.
    wzor.FiltrowanieLiczb.Operator1 = rodzaj == 1 ? 2 : 0;
    wzor.FiltrowanieLiczb.Wartosc1 = id;
    TQORFiltrKontekstowy::DodajFiltr(lista.FiltryKontekstowe, *lista.PolaTekstowe, *lista.PolaLiczbowe, wzor);
}

TEST_P(FiltryListSlownikow, FiltrZawezaWierszeKazdejListy)
{
    // Needed before the table is built, because the last entry captures this id for its list and
    // the :K parameter binds it.
    Baza().ExecSQL(u"insert into Kategoria (Nazwa) values ('Kategoria nabiał')"_s);
    const int kategoria = Baza().PobierzAutoId();
    // Opis is also the prefix of the inserted names, which keeps entries sharing a table apart, as
    // the two for Kraj do. The YY country is inserted inactive, so its list has to be switched to
    // faWszystkie to show it.
    const struct {
        const char* Opis;
        QString Wstaw;
        TUtworzListe Utworz;
    } listy[] = {
        {"jednostki", u"insert into JM (Nazwa, Precyzja) values (:N, 0)"_s, Lista<TDmQORListaJednostek>()},
        {"magazyny", u"insert into Magazyn (Nazwa) values (:N)"_s, Lista<TDmQORListaMagazynow>()},
        {"kody ważone", u"insert into KodWazony (Prefix, Nazwa) values (25, :N)"_s,
         Lista<TDmQORListaKodowWazonych>()},
        {"kategorie", u"insert into Kategoria (Nazwa) values (:N)"_s, Lista<TDmQORListaKategorii>()},
        {"grupy", u"insert into GrupaTow (Nazwa, Opis) values (:N, 'opis')"_s, Lista<TDmQORListaGrup>()},
        {"grupy akcyzowe", u"insert into GrupaAkcyzowa (Nazwa, Kod) values (:N, 'K')"_s,
         Lista<TDmQORListaGrupAkcyzowych>()},
        {"kraje", u"insert into Kraj (Kod, Nazwa) values ('XX', :N)"_s, Lista<TDmQORListaKrajow>()},
        {"wszystkie kraje", u"insert into Kraj (Kod, Nazwa, Aktywny) values ('YY', :N, 0)"_s,
         Lista<TDmQORListaKrajow>(
             [](TDmQORListaKrajow& l) { l.FiltrAktywne = TDmQORListaKrajow::faWszystkie; })},
        {"parametry", u"insert into Parametr (Nazwa) values (:N)"_s, Lista<TDmQORListaParametrow>()},
        {"parametry kategorii",
         u"insert into KatParam (KatId, ParId) select :K, max(ParId) from Parametr where Nazwa = :N"_s,
         Lista<TDmQORListaParametrow>([kategoria](TDmQORListaParametrow& l) { l.KatIdFiltru = kategoria; })},
    };
    for (const auto& l : listy) {
        SCOPED_TRACE(l.Opis);
        const QString alfa = QString::fromUtf8(l.Opis) + u" Alfa"_s;
        const QString beta = QString::fromUtf8(l.Opis) + u" Beta"_s;
        // Alfa goes in before Beta, so Beta has the highest id so far. The number filter below
        // relies on that to leave one row.
        for (const QString& nazwa : {alfa, beta}) {
            // The KatParam statement selects the parameter's id by name, so the parameter must
            // exist first; without it the select would find no id to link.
            if (l.Wstaw.contains(u":K"_s))
                Baza().ExecSQL(u"insert into Parametr (Nazwa) values (:N)"_s, {{u"N"_s, nazwa}});
            QVariantMap p{{u"N"_s, nazwa}};
            if (l.Wstaw.contains(u":K"_s))
                p.insert(u"K"_s, kategoria);
            Baza().ExecSQL(l.Wstaw, p);
        }
        auto lista = l.Utworz(Wykazy());
        lista->UstalDostepnePola();
        lista->Wczytaj();
        // Both rows must be visible unfiltered, otherwise the absence of Alfa later would prove
        // nothing about the filter.
        ASSERT_TRUE(Nazwy(*lista).contains(beta));
        ASSERT_TRUE(Nazwy(*lista).contains(alfa));

        // The lower-case text must still find the capitalised name, on either database engine.
        Filtruj(*lista, 0, beta.toLower());
        lista->Wczytaj();
        EXPECT_EQ(Nazwy(*lista), QStringList{beta});

        // A number filter on the id keeps the rows from the second row's id on, which is the second row
        // alone.
        TQORFiltrKontekstowy::WyczyscFiltry(lista->FiltryKontekstowe);
        // Clearing the filters does not by itself bring Alfa back into the query, so the list is
        // read again before the id of Beta is looked up.
        lista->Wczytaj();
        int idBety = -1;
        for (lista->Query->First(); !lista->Query->GetEof(); lista->Query->Next())
            if (lista->Query->FieldByName(u"Nazwa"_s).GetAsString() == beta)
                idBety = lista->Query->FieldByName(lista->PodajNazwePolaId()).GetAsInteger();
        Filtruj(*lista, 1, QString(), idBety);
        lista->Wczytaj();
        EXPECT_EQ(Nazwy(*lista), QStringList{beta});
    }
}

} // namespace
