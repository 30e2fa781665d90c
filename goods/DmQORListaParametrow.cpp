/*
 * Lists description parameters from table Parametr, either all of them or those joined through
 * KatParam to the category in KatIdFiltru. Both constructors register the same fields, and the
 * sort table is shared by the check of a sort name, its normalising and the order by clause.
 * UtworzZapytanie picks one of two statements, and since both tables of the join hold ParId,
 * filters and sorting use names qualified with P. After an edit PrzepiszElement copies the
 * parameter into the current row and derives the default value shown there.
 */
#include "goods/DmQORListaParametrow.h"

#include "goods/DmQORParametr.h"
#include "goods/SortowanieListy.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MParam.h"
#include "platform/qordb/QORFiltrKontekstowy.h"
#include "platform/qordb/QORPolaFiltrowane.h"

using namespace Qt::StringLiterals;

namespace DmQORListaParametrow_detail
{

const QString Sekcja = u"QorWyDok_DQorLiPa"_s;

// The optional second text is a further sort key. Many parameters share one TypPar, so their names
// decide the order within it.
const TPolaSortowania Sortowanie{
    {u"ParId"},
    {u"Nazwa"},
    {u"TypPar", u", P.Nazwa asc"},
};

// WartDom is registered for both statements, although the one with a category is the one that
// selects it. Nazwa is the single text field; the rest are integers.
void DodajPola(TKMQuery& q)
{
    for (const QString& nazwa :
         {u"ParId"_s, u"Nazwa"_s, u"TypPar"_s, u"WartMin"_s, u"WartMax"_s, u"WartDom"_s})
        q.GetFields().Add(nazwa, nazwa == u"Nazwa"_s ? ftString : ftInteger);
    q.FieldByName(u"TypPar"_s).SetOnGetText(&TDmQORListaParametrow::QueryFieldsTypParGetText);
}

} // namespace DmQORListaParametrow_detail

namespace parametry = DmQORListaParametrow_detail;

TDmQORListaParametrow::TDmQORListaParametrow(QObject* owner, bool bezBuforowania, TDmQORWDWykazy* wykazy)
    : TDmQORListaElementow(owner, wykazy, bezBuforowania)
{
    parametry::DodajPola(*Query);
}

TDmQORListaParametrow::TDmQORListaParametrow(QObject* owner, bool bezBuforowania, TQORBazaDanych* baza)
    : TDmQORListaElementow(owner, baza, bezBuforowania)
{
    parametry::DodajPola(*Query);
}

QString TDmQORListaParametrow::PodajNazwe()
{
    return Query->FieldByName(u"Nazwa"_s).GetAsString().trimmed();
}

void TDmQORListaParametrow::QueryFieldsTypParGetText(TMField& pole, QString& tekst, bool)
{
    // The test is the same as in CzyZakres: zero is a list of values and any other number is a
    // range. Change both together.
    tekst = pole.GetAsInteger() == 0 ? TMLgTools::GetString(parametry::Sekcja, u"Text"_s, u"Lista"_s)
                                     : TMLgTools::GetString(parametry::Sekcja, u"Text_00001"_s, u"Zakres"_s);
}

bool TDmQORListaParametrow::CzyZakres()
{
    return Query->FieldByName(u"TypPar"_s).GetAsInteger() != 0;
}

int TDmQORListaParametrow::PodajWartMin()
{
    return Query->FieldByName(u"WartMin"_s).GetAsInteger();
}

int TDmQORListaParametrow::PodajWartMax()
{
    return Query->FieldByName(u"WartMax"_s).GetAsInteger();
}

void TDmQORListaParametrow::SpiszDostepnePola(int& rodzajFiltru, TQORPolaFiltrowane& tekstowe,
                                              TQORPolaFiltrowane& liczbowe)
{
    rodzajFiltru = 0;
    // The last argument is the name used in the SQL condition. An unqualified ParId would be
    // ambiguous in the join with KatParam.
    tekstowe.Dodaj(u"Nazwa"_s,
                   TMLgTools::GetString(parametry::Sekcja, u"zDosAPolaTekDodajDostrue_00001"_s, u"Nazwa"_s),
                   true, u"P.Nazwa"_s);
    liczbowe.Dodaj(
        u"ParId"_s,
        TMLgTools::GetString(parametry::Sekcja, u"zDosAPolaLicDodajDostrue_00001"_s, u"Id parametru"_s), true,
        u"P.ParId"_s);
}

bool TDmQORListaParametrow::CzyPoleSortowania(const QString& nazwa)
{
    return !ZnajdzPoleSortowania(parametry::Sortowanie, nazwa).isEmpty();
}

void TDmQORListaParametrow::UstawPoleSortowania(const QString& nazwa)
{
    const QString pole = ZnajdzPoleSortowania(parametry::Sortowanie, nazwa);
    // A name missing from the table is handed to the base class unchanged, so what happens to it
    // is decided there.
    TDmQORListaElementow::UstawPoleSortowania(pole.isEmpty() ? nazwa : pole);
}

void TDmQORListaParametrow::UtworzZapytanie()
{
    const QString kierunek = Rosnaco ? u" asc"_s : u" desc"_s;
    const QString pole = ZnajdzPoleSortowania(parametry::Sortowanie, PoleSortowania);
    // The last argument is the order used when the sort field is not in the table: by id for all
    // parameters, by the category's own Kolejnosc for one category. The direction applies to
    // Kolejnosc but not to the id.
    QString kolejnosc = KlauzulaSortowania(parametry::Sortowanie, PoleSortowania, Rosnaco,
                                           KatIdFiltru < 0 ? u"order by P.ParId asc"_s
                                                           : u"order by KP.Kolejnosc"_s + kierunek);
    // The clause is built with bare column names, so "order by ParId" becomes "order by P.ParId"
    // here. The fallback orders carry their prefix already and are left alone, because pole is
    // empty then.
    if (!pole.isEmpty())
        kolejnosc.replace(u"order by "_s + pole, u"order by P."_s + pole);
    if (KatIdFiltru < 0) {
        QString sql = u"select P.ParId, P.Nazwa, P.TypPar, P.WartMin, P.WartMax\r\nfrom Parametr P\r\n"_s;
        // True lets the filter open the where clause; the joined statement below passes false
        // because it has one already.
        TQORFiltrKontekstowy::DodajWarunkiSQL(FiltryKontekstowe, sql, true, *PolaTekstowe, *PolaLiczbowe);
        Query->SetSQL(sql + kolejnosc);
        return;
    }
    QString sql = u"select P.ParId, P.Nazwa, P.TypPar, P.WartMin, P.WartMax, KP.WartDom\r\n"
                  "from Parametr P, KatParam KP\r\n"
                  "where KP.ParId = P.ParId\r\n"
                  "and   KP.KatId = :KatId\r\n"_s;
    TQORFiltrKontekstowy::DodajWarunkiSQL(FiltryKontekstowe, sql, false, *PolaTekstowe, *PolaLiczbowe);
    Query->SetSQL(sql + kolejnosc);
    // The parameter is bound after SetSQL, which is what introduces :KatId to the query.
    Query->ParamByName(u"KatId"_s).SetAsInteger(KatIdFiltru);
}

QString TDmQORListaParametrow::PodajOpis()
{
    return PodajNazwe();
}

void TDmQORListaParametrow::PrzepiszElement(TDmQORElement& element)
{
    auto& parametr = static_cast<TDmQORParametr&>(element);
    Query->FieldByName(u"Nazwa"_s).SetAsString(parametr.PodajNazwe());
    // An edited range is written as 1, although reading accepts any non-zero TypPar as a range.
    Query->FieldByName(u"TypPar"_s).SetAsInteger(parametr.CzyZakres() ? 1 : 0);
    Query->FieldByName(u"WartMin"_s).SetAsInteger(parametr.PodajWartMin());
    Query->FieldByName(u"WartMax"_s).SetAsInteger(parametr.PodajWartMax());
    TMField& domyslna = Query->FieldByName(u"WartDom"_s);
    // A range from 5 to 20 shows 5, a list of 3 and 7 shows 3, and a list without values shows
    // null. The count is tested before value 0 is asked for.
    if (parametr.CzyZakres())
        domyslna.SetAsInteger(parametr.PodajWartMin());
    else if (parametr.PodajLiczbeWartosci() > 0)
        domyslna.SetAsInteger(parametr.PodajWartosc(0));
    else
        domyslna.SetNull();
}

TDmQORWDBase::TModul<TDmQORElement> TDmQORListaParametrow::UtworzElement(TDmQORElement*)
{
    // The new parameter shares the list's Wykazy when there is one; a list built on a bare
    // database passes that database on instead.
    if (Wykazy != nullptr)
        return Utworz<TDmQORParametr>(nullptr, Wykazy);
    return Utworz<TDmQORParametr>(nullptr, PodajBazeDanych());
}

void TDmQORListaParametrow::UsunElement(int id)
{
    TDmQORParametr::UsunParametr(*PodajBazeDanych(), id);
}
