/*
 * Binds the generic element list to the JM table of units of measure. It can be made from the
 * shared Wykazy or from a bare database, and both constructors declare the same fields through
 * DodajPola. The Precyzja column holds a code: PodajPrecyzje decodes it into decimals, and a text
 * handler shows it as a sale step. Filters and sorting work on the stored values, not on that
 * shown text.
 */
#include "goods/DmQORListaJednostek.h"

#include "goods/DmQORJednostka.h"
#include "goods/SortowanieListy.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"
#include "platform/korvel/MLgTools.h"
#include "platform/qordb/QORFiltrKontekstowy.h"
#include "platform/qordb/QORPolaFiltrowane.h"

using namespace Qt::StringLiterals;

namespace DmQORListaJednostek_detail
{

// Units often share a precision, so such rows are ordered by name and then by id; the tails begin
// with a comma because they continue the order by clause.
const TPolaSortowania Sortowanie{
    {u"JMId"},
    {u"Nazwa", u", JMId asc"},
    {u"Precyzja", u", Nazwa asc, JMId asc"},
};

void DodajPola(TKMQuery& q)
{
    q.GetFields().Add(u"JMId"_s, ftInteger);
    q.GetFields().Add(u"Nazwa"_s, ftString);
    q.GetFields().Add(u"Precyzja"_s, ftInteger);
    // The handler is a static method that works from the field alone, so it needs no list object
    // and suits both constructors. It changes the displayed text; the stored code stays as read.
    q.FieldByName(u"Precyzja"_s).SetOnGetText(&TDmQORListaJednostek::QueryFieldsPrecyzjaGetText);
}

} // namespace DmQORListaJednostek_detail

TDmQORListaJednostek::TDmQORListaJednostek(QObject* owner, bool bezBuforowania, TDmQORWDWykazy* wykazy)
    : TDmQORListaElementow(owner, wykazy, bezBuforowania)
{
    DmQORListaJednostek_detail::DodajPola(*Query);
}

TDmQORListaJednostek::TDmQORListaJednostek(QObject* owner, bool bezBuforowania, TQORBazaDanych* baza)
    : TDmQORListaElementow(owner, baza, bezBuforowania)
{
    DmQORListaJednostek_detail::DodajPola(*Query);
}

QString TDmQORListaJednostek::PodajNazwe()
{
    return Query->FieldByName(u"Nazwa"_s).GetAsString().trimmed();
}

int TDmQORListaJednostek::PodajPrecyzje()
{
    // Returns decimals, not the step: halves and quarters give 1 and 2 here, just as 0.1 and 0.01
    // would. Code that must tell them apart needs Rodzaj as well.
    return RozkodujPrecyzje(Query->FieldByName(u"Precyzja"_s)).Miejsca;
}

void TDmQORListaJednostek::SpiszDostepnePola(int& rodzajFiltru, TQORPolaFiltrowane& tekstowe,
                                             TQORPolaFiltrowane& liczbowe)
{
    const QString sekcja = u"QorWyDok_DQorLiJM"_s;
    rodzajFiltru = 0;
    tekstowe.Dodaj(u"Nazwa"_s, TMLgTools::GetString(sekcja, u"zDosAPolaTekDodajDostrue_00001"_s, u"Nazwa"_s),
                   true);
    liczbowe.Dodaj(u"JMId"_s,
                   TMLgTools::GetString(sekcja, u"zDosAPolaLicDodajDostrue_00001"_s, u"Id jednostki miary"_s),
                   true);
}

bool TDmQORListaJednostek::CzyPoleSortowania(const QString& nazwa)
{
    return !ZnajdzPoleSortowania(DmQORListaJednostek_detail::Sortowanie, nazwa).isEmpty();
}

void TDmQORListaJednostek::UstawPoleSortowania(const QString& nazwa)
{
    const QString pole = ZnajdzPoleSortowania(DmQORListaJednostek_detail::Sortowanie, nazwa);
    TDmQORListaElementow::UstawPoleSortowania(pole.isEmpty() ? nazwa : pole);
}

void TDmQORListaJednostek::UtworzZapytanie()
{
    QString sql = u"select JMId, Nazwa, Precyzja\r\nfrom JM\r\n"_s;
    // True because the select ends with its from clause and has no where yet.
    TQORFiltrKontekstowy::DodajWarunkiSQL(FiltryKontekstowe, sql, true, *PolaTekstowe, *PolaLiczbowe);
    Query->SetSQL(sql + KlauzulaSortowania(DmQORListaJednostek_detail::Sortowanie, PoleSortowania, Rosnaco,
                                           u"order by JMId asc"_s));
}

QString TDmQORListaJednostek::PodajOpis()
{
    return PodajNazwe();
}

void TDmQORListaJednostek::PrzepiszElement(TDmQORElement& element)
{
    auto& jednostka = static_cast<TDmQORJednostka&>(element);
    Query->FieldByName(u"Nazwa"_s).SetAsString(jednostka.PodajNazwe());
    // The raw code is copied from one query to the other. Going through the shown text or
    // PodajPrecyzje would lose the difference between a step of 0.5 and one of 0.1.
    Query->FieldByName(u"Precyzja"_s).SetValue(jednostka.Query->FieldByName(u"Precyzja"_s).GetValue());
}

TDmQORWDBase::TModul<TDmQORElement> TDmQORListaJednostek::UtworzElement(TDmQORElement*)
{
    // Without Wykazy the unit is built on the database alone, so that a list made by the second
    // constructor can edit too.
    if (Wykazy != nullptr)
        return Utworz<TDmQORJednostka>(nullptr, Wykazy);
    return Utworz<TDmQORJednostka>(nullptr, PodajBazeDanych());
}

void TDmQORListaJednostek::UsunElement(int id)
{
    UsunJednostke(*PodajBazeDanych(), id);
}

void TDmQORListaJednostek::QueryFieldsPrecyzjaGetText(TMField& pole, QString& tekst, bool)
{
    const TPrecyzjaJednostki p = RozkodujPrecyzje(pole);
    static constexpr double kroki[] = {1.0, 0.1, 0.01, 0.001};
    // Rodzaj is tested first, since halves and quarters also carry a number of decimals. With
    // Rodzaj neither 1 nor 2, Miejsca indexes the table and must lie within 0 to 3: 2 decimals
    // give 0.01, shown as 0.010.
    const double krok = p.Rodzaj == 2 ? 0.25 : p.Rodzaj == 1 ? 0.5 : kroki[p.Miejsca];
    tekst = QString::number(krok, 'f', 3);
}
