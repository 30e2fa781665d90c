/*
 * Binds the generic element list to the GrupaAkcyzowa table. The constructor declares the fields,
 * SpiszDostepnePola offers those that can be filtered, and UtworzZapytanie puts filters and order
 * on the select. The sort methods accept just the names in one shared table, which also gives the
 * order of rows with equal values. After an edit PrzepiszElement copies the element into the
 * current row, so the list shows it without a new query.
 */
#include "goods/DmQORListaGrupAkcyzowych.h"

#include "goods/DmQORGrupaAkcyzowa.h"
#include "goods/SortowanieListy.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"
#include "platform/korvel/MLgTools.h"
#include "platform/qordb/QORFiltrKontekstowy.h"
#include "platform/qordb/QORPolaFiltrowane.h"

using namespace Qt::StringLiterals;

namespace DmQORListaGrupAkcyzowych_detail
{

const QString Sekcja = u"QorWyDok_DQorLiGA"_s;
// The second text continues the order by clause after the chosen column, hence its leading comma.
// Rows with the same AkcJM follow by Nazwa and then by GrAkcId; as each tail ends with the id,
// equal values keep a fixed order between loads.
const TPolaSortowania Sortowanie{
    {u"GrAkcId"},
    {u"Nazwa", u", GrAkcId asc"},
    {u"Kod", u", GrAkcId asc"},
    {u"AkcJM", u", Nazwa asc, GrAkcId asc"},
    {u"DodJM", u", Nazwa asc, GrAkcId asc"},
    {u"IleDodJMWAkcJM", u", DodJM asc, Nazwa asc, GrAkcId asc"},
};

} // namespace DmQORListaGrupAkcyzowych_detail

namespace listaAkcyzy = DmQORListaGrupAkcyzowych_detail;

TDmQORListaGrupAkcyzowych::TDmQORListaGrupAkcyzowych(QObject* owner, bool bezBuforowania, TDmQORWDWykazy* wykazy)
    : TDmQORListaElementow(owner, wykazy, bezBuforowania)
{
    Query->GetFields().Add(u"GrAkcId"_s, ftInteger);
    for (const QString& pole : {u"Nazwa"_s, u"Kod"_s, u"AkcJM"_s, u"DodJM"_s})
        Query->GetFields().Add(pole, ftString);
    // A quantity with decimals, so it is declared as currency and PrzepiszElement writes it with
    // SetAsCurrency; the other columns apart from the id are texts.
    Query->GetFields().Add(u"IleDodJMWAkcJM"_s, ftCurrency);
}

void TDmQORListaGrupAkcyzowych::SpiszDostepnePola(int& rodzajFiltru, TQORPolaFiltrowane& tekstowe,
                                                  TQORPolaFiltrowane& liczbowe)
{
    rodzajFiltru = 0;
    // Captions are looked up by section and text id, with the Polish text as the default; the ids
    // are keys and must not be renamed along with fields.
    auto tekst = [](const QString& id, const QString& domyslny) {
        return TMLgTools::GetString(listaAkcyzy::Sekcja, id, domyslny);
    };
    tekstowe.Dodaj(u"Nazwa"_s, tekst(u"zDosAPolaTekDodajDostrue_00002"_s, u"Nazwa"_s), true);
    tekstowe.Dodaj(u"Kod"_s, tekst(u"zDosAPolaTekDodajDostrue_00003"_s, u"Kod"_s), true);
    tekstowe.Dodaj(u"AkcJM"_s, tekst(u"DosAPolaTekDodajDosfalse_00002"_s, u"Akcyzowa jedn. miary"_s), false);
    tekstowe.Dodaj(u"DodJM"_s, tekst(u"DosAPolaTekDodajDosfalse_00003"_s, u"Dodatkowa jedn. miary"_s), false);
    liczbowe.Dodaj(u"GrAkcId"_s, tekst(u"zDosAPolaLicDodajDostrue_00001"_s, u"Id grupy"_s), true);
}

bool TDmQORListaGrupAkcyzowych::CzyPoleSortowania(const QString& nazwa)
{
    return !ZnajdzPoleSortowania(listaAkcyzy::Sortowanie, nazwa).isEmpty();
}

void TDmQORListaGrupAkcyzowych::UstawPoleSortowania(const QString& nazwa)
{
    const QString pole = ZnajdzPoleSortowania(listaAkcyzy::Sortowanie, nazwa);
    // An unknown name goes to the base unchanged rather than being dropped; UtworzZapytanie
    // supplies the GrAkcId order as the default.
    TDmQORListaElementow::UstawPoleSortowania(pole.isEmpty() ? nazwa : pole);
}

void TDmQORListaGrupAkcyzowych::UtworzZapytanie()
{
    QString sql = u"select GrAkcId,\r\n  Nazwa,\r\n  Kod,\r\n  AkcJM,\r\n  DodJM,\r\n  IleDodJMWAkcJM\r\n"
                  "from GrupaAkcyzowa\r\n"_s;
    // The select has no where clause of its own, which is what the true stands for.
    TQORFiltrKontekstowy::DodajWarunkiSQL(FiltryKontekstowe, sql, true, *PolaTekstowe, *PolaLiczbowe);
    Query->SetSQL(sql + KlauzulaSortowania(listaAkcyzy::Sortowanie, PoleSortowania, Rosnaco,
                                           u"order by GrAkcId asc"_s));
}

QString TDmQORListaGrupAkcyzowych::PodajOpis()
{
    return Query->FieldByName(u"Nazwa"_s).GetAsString().trimmed();
}

void TDmQORListaGrupAkcyzowych::PrzepiszElement(TDmQORElement& element)
{
    // Needs an element made by UtworzElement, as the cast is unchecked, and the query standing on
    // that element's row, as the id is not compared.
    auto& grupa = static_cast<TDmQORGrupaAkcyzowa&>(element);
    Query->FieldByName(u"Nazwa"_s).SetAsString(grupa.PodajNazwe());
    Query->FieldByName(u"Kod"_s).SetAsString(grupa.PodajKod());
    Query->FieldByName(u"AkcJM"_s).SetAsString(grupa.PodajAkcJM());
    Query->FieldByName(u"DodJM"_s).SetAsString(grupa.PodajDodJM());
    Query->FieldByName(u"IleDodJMWAkcJM"_s).SetAsCurrency(grupa.PodajIleDodJMWAkcJM());
}

TDmQORWDBase::TModul<TDmQORElement> TDmQORListaGrupAkcyzowych::UtworzElement(TDmQORElement*)
{
    return Utworz<TDmQORGrupaAkcyzowa>(nullptr, Wykazy);
}

void TDmQORListaGrupAkcyzowych::UsunElement(int id)
{
    UsunGrupeAkcyzowa(Wykazy, id);
}
