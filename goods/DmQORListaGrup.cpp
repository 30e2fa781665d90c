/*
 * Binds the generic element list to the GrupaTow table. The constructor declares the result
 * fields, the sort methods check names against one table of fields, and UtworzZapytanie joins
 * filters and order to the select. Rows are read and written by field name, so a name must be
 * spelled alike in all of these. PrzepiszElement brings an edited group's values into the current
 * row, while deletion goes straight to the database.
 */
#include "goods/DmQORListaGrup.h"

#include "goods/DmQORGrupa.h"
#include "goods/SortowanieListy.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"
#include "platform/korvel/MLgTools.h"
#include "platform/qordb/QORFiltrKontekstowy.h"
#include "platform/qordb/QORPolaFiltrowane.h"

using namespace Qt::StringLiterals;

namespace DmQORListaGrup_detail
{

const QString Sekcja = u"QorWyDok_DQorLiGr"_s;
// A name listed here becomes sortable, so it must also be a column of the select in
// UtworzZapytanie. No entry carries a second text, which in other lists names further columns for
// rows with equal values.
const TPolaSortowania Sortowanie{{u"GrId"}, {u"Nazwa"}, {u"Opis"}};

} // namespace DmQORListaGrup_detail

namespace listaGrup = DmQORListaGrup_detail;

TDmQORListaGrup::TDmQORListaGrup(QObject* owner, bool bezBuforowania, TDmQORWDWykazy* wykazy)
    : TDmQORListaElementow(owner, wykazy, bezBuforowania)
{
    Query->GetFields().Add(u"GrId"_s, ftInteger);
    Query->GetFields().Add(u"Nazwa"_s, ftString);
    Query->GetFields().Add(u"Opis"_s, ftString);
}

QString TDmQORListaGrup::PodajNazwe()
{
    return Query->FieldByName(u"Nazwa"_s).GetAsString().trimmed();
}

void TDmQORListaGrup::SpiszDostepnePola(int& rodzajFiltru, TQORPolaFiltrowane& tekstowe,
                                        TQORPolaFiltrowane& liczbowe)
{
    rodzajFiltru = 0;
    tekstowe.Dodaj(u"Nazwa"_s,
                   TMLgTools::GetString(listaGrup::Sekcja, u"zDosAPolaTekDodajDostrue_00002"_s, u"Nazwa"_s), true);
    tekstowe.Dodaj(u"Opis"_s,
                   TMLgTools::GetString(listaGrup::Sekcja, u"zDosAPolaTekDodajDostrue_00003"_s, u"Opis"_s), true);
    liczbowe.Dodaj(u"GrId"_s,
                   TMLgTools::GetString(listaGrup::Sekcja, u"zDosAPolaLicDodajDostrue_00001"_s, u"Id grupy"_s),
                   true);
}

bool TDmQORListaGrup::CzyPoleSortowania(const QString& nazwa)
{
    return !ZnajdzPoleSortowania(listaGrup::Sortowanie, nazwa).isEmpty();
}

void TDmQORListaGrup::UstawPoleSortowania(const QString& nazwa)
{
    const QString pole = ZnajdzPoleSortowania(listaGrup::Sortowanie, nazwa);
    // A name not found in the table is passed on as it came. The query is still given the GrId
    // order as its default clause.
    TDmQORListaElementow::UstawPoleSortowania(pole.isEmpty() ? nazwa : pole);
}

void TDmQORListaGrup::UtworzZapytanie()
{
    QString sql = u"select GrId, Nazwa, Opis from GrupaTow\r\n"_s;
    // The true goes with a select that has no where clause yet; a list whose select already has
    // one passes false.
    TQORFiltrKontekstowy::DodajWarunkiSQL(FiltryKontekstowe, sql, true, *PolaTekstowe, *PolaLiczbowe);
    Query->SetSQL(sql +
                  KlauzulaSortowania(listaGrup::Sortowanie, PoleSortowania, Rosnaco, u"order by GrId asc"_s));
}

void TDmQORListaGrup::PrzepiszElement(TDmQORElement& element)
{
    // The cast is unchecked, so the element must be of the type UtworzElement makes. GrId is not
    // copied: the query has to stand on that group's row already.
    auto& grupa = static_cast<TDmQORGrupa&>(element);
    Query->FieldByName(u"Nazwa"_s).SetAsString(grupa.PodajNazwe());
    Query->FieldByName(u"Opis"_s).SetAsString(grupa.PodajOpis());
}

TDmQORWDBase::TModul<TDmQORElement> TDmQORListaGrup::UtworzElement(TDmQORElement*)
{
    return Utworz<TDmQORGrupa>(nullptr, Wykazy);
}

void TDmQORListaGrup::UsunElement(int id)
{
    UsunGrupe(*PodajBazeDanych(), id);
}
