/*
 * Binds the generic element list to the Kategoria table, from either the shared Wykazy or a bare
 * database. Both constructors declare the same two fields, and the sort methods and the query work
 * from one table of names. PodajOpis replaces a blank name with a text, whereas PodajNazwe returns
 * it blank, so the choice between them matters to callers. Edited names are copied into the
 * current row, and deletion is done on the database.
 */
#include "goods/DmQORListaKategorii.h"

#include "goods/DmQORKategoria.h"
#include "goods/SortowanieListy.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"
#include "platform/korvel/MLgTools.h"
#include "platform/qordb/QORFiltrKontekstowy.h"
#include "platform/qordb/QORPolaFiltrowane.h"

using namespace Qt::StringLiterals;

namespace DmQORListaKategorii_detail
{

const QString Sekcja = u"QorWyDok_DQorLiKt"_s;

// Neither entry has a second text, so for categories with the same name no further column is asked
// for here.
const TPolaSortowania Sortowanie{{u"KatId"}, {u"Nazwa"}};

void DodajPola(TKMQuery& q)
{
    q.GetFields().Add(u"KatId"_s, ftInteger);
    q.GetFields().Add(u"Nazwa"_s, ftString);
}

} // namespace DmQORListaKategorii_detail

namespace kategorie = DmQORListaKategorii_detail;

TDmQORListaKategorii::TDmQORListaKategorii(QObject* owner, bool bezBuforowania, TDmQORWDWykazy* wykazy)
    : TDmQORListaElementow(owner, wykazy, bezBuforowania)
{
    kategorie::DodajPola(*Query);
}

TDmQORListaKategorii::TDmQORListaKategorii(QObject* owner, bool bezBuforowania, TQORBazaDanych* baza)
    : TDmQORListaElementow(owner, baza, bezBuforowania)
{
    kategorie::DodajPola(*Query);
}

QString TDmQORListaKategorii::PodajNazwe()
{
    return Query->FieldByName(u"Nazwa"_s).GetAsString().trimmed();
}

void TDmQORListaKategorii::SpiszDostepnePola(int& rodzajFiltru, TQORPolaFiltrowane& tekstowe,
                                             TQORPolaFiltrowane& liczbowe)
{
    rodzajFiltru = 0;
    tekstowe.Dodaj(u"Nazwa"_s,
                   TMLgTools::GetString(kategorie::Sekcja, u"zDosAPolaTekDodajDostrue_00001"_s, u"Nazwa"_s),
                   true);
    liczbowe.Dodaj(
        u"KatId"_s,
        TMLgTools::GetString(kategorie::Sekcja, u"zDosAPolaLicDodajDostrue_00001"_s, u"Id kategorii"_s),
        true);
}

bool TDmQORListaKategorii::CzyPoleSortowania(const QString& nazwa)
{
    return !ZnajdzPoleSortowania(kategorie::Sortowanie, nazwa).isEmpty();
}

void TDmQORListaKategorii::UstawPoleSortowania(const QString& nazwa)
{
    const QString pole = ZnajdzPoleSortowania(kategorie::Sortowanie, nazwa);
    // The name found in the table is preferred; an unknown one is passed on as given, and the
    // query has KatId as its default order.
    TDmQORListaElementow::UstawPoleSortowania(pole.isEmpty() ? nazwa : pole);
}

void TDmQORListaKategorii::UtworzZapytanie()
{
    // The condition KatId = KatId holds for each row with an id. It is there so that the statement
    // already has a where clause, to which the filters can be added.
    QString sql = u"select KatId, Nazwa\r\nfrom Kategoria\r\nwhere KatId = KatId\r\n"_s;
    // False matches that where clause; with true, as used for selects without one, the filter
    // would be told to begin its own.
    TQORFiltrKontekstowy::DodajWarunkiSQL(FiltryKontekstowe, sql, false, *PolaTekstowe, *PolaLiczbowe);
    Query->SetSQL(
        sql + KlauzulaSortowania(kategorie::Sortowanie, PoleSortowania, Rosnaco, u"order by KatId asc"_s));
}

QString TDmQORListaKategorii::PodajOpis()
{
    const QString nazwa = PodajNazwe();
    // PodajNazwe trims, so a name of spaces alone also gets the replacement text.
    return nazwa.isEmpty() ? TMLgTools::GetString(kategorie::Sekcja, u"str"_s, u"<bez nazwy>"_s) : nazwa;
}

void TDmQORListaKategorii::PrzepiszElement(TDmQORElement& element)
{
    // Only the name is copied. The query must stand on the row of this category, and the element
    // must be a TDmQORKategoria, as the cast is unchecked.
    Query->FieldByName(u"Nazwa"_s).SetAsString(static_cast<TDmQORKategoria&>(element).PodajNazwe());
}

TDmQORWDBase::TModul<TDmQORElement> TDmQORListaKategorii::UtworzElement(TDmQORElement*)
{
    // A list made from a bare database has no Wykazy to hand on, so its elements are built on the
    // database too.
    if (Wykazy != nullptr)
        return Utworz<TDmQORKategoria>(nullptr, Wykazy);
    return Utworz<TDmQORKategoria>(nullptr, PodajBazeDanych());
}

void TDmQORListaKategorii::UsunElement(int id)
{
    TDmQORKategoria::UsunKategorie(*PodajBazeDanych(), id);
}
