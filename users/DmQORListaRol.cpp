/*
 * Feeds the generic element list with the roles of one type: it builds the query, names the fields
 * for sorting and filtering, and makes, switches off and restores single roles. The constructor
 * declares the columns that UtworzZapytanie later selects, so the two must change together. One
 * sort table serves both the check of a field name and the order by clause. Before an opening the
 * roles are converted, so the query already reads the converted table.
 */
#include "users/DmQORListaRol.h"

#include "config/DmQORWDWykazy.h"
#include "config/QORPoleceniaCentraliDlaSklepu.h"
#include "contractors/SortowanieSlownikow.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"
#include "platform/korvel/MLgTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORFiltrKontekstowy.h"
#include "platform/qordb/QORPolaFiltrowane.h"
#include "users/DmQORRola.h"
#include "users/KonwersjaRol.h"
#include "users/RoleUzytkownikow.h"

using namespace Qt::StringLiterals;

namespace DmQORListaRol_detail
{

const QString SekcjaListyRol = u"QorWyDok_DQorLiRo"_s;

// The second text breaks ties. Names can repeat, because the check on saving looks at active roles
// alone, so RolaId keeps the order of namesakes stable.
const TPolaSortowaniaSlownika SortowanieRol{
    {u"RolaId", u""},
    {u"Nazwa", u", RolaId asc"},
};

} // namespace DmQORListaRol_detail

using namespace DmQORListaRol_detail;

TDmQORListaRol::TDmQORListaRol(QObject* owner, TDmQORWDWykazy* wykazy, int typRoli, bool bezBuforowania)
    : TDmQORListaElementow(owner, wykazy, bezBuforowania), TypRoli(typRoli)
{
    TMFields& pola = Query->GetFields();
    pola.Add(u"RolaId"_s, ftInteger);
    pola.Add(u"Nazwa"_s, ftString);
    pola.Add(u"Domyslna"_s, ftInteger);
    pola.Add(u"Aktywna"_s, ftInteger);
    pola.Add(u"UprawnieniaZRoli"_s, ftInteger);
    // The column holds a number and shows as a word: null and 0 both give NIE, other values TAK.
    Query->FieldByName(u"Domyslna"_s).SetOnGetText([](TMField& pole, QString& tekst, bool) {
        tekst = !pole.GetIsNull() && pole.GetAsInteger() != 0
                    ? TMLgTools::GetString(SekcjaListyRol, u"TDmQORLiQueryFieText"_s, u"TAK"_s)
                    : TMLgTools::GetString(SekcjaListyRol, u"TDmQORLiQueryFieText_00001"_s, u"NIE"_s);
    });
}

QString TDmQORListaRol::PodajNazwe()
{
    return Query->FieldByName(u"Nazwa"_s).GetAsString().trimmed();
}

bool TDmQORListaRol::CzyUprawnieniaZRoli()
{
    return Query->FieldByName(u"UprawnieniaZRoli"_s).GetAsInteger() != 0;
}

bool TDmQORListaRol::CzyAktywna()
{
    return Query->FieldByName(u"Aktywna"_s).GetAsInteger() != 0;
}

bool TDmQORListaRol::CzyRoleNarzucone()
{
    // The flag is set after the answer has arrived, so an exception leaves the question open for
    // the next call. A later change of the orders is not noticed by this list object.
    if (!RoleNarzuconeSprawdzone) {
        RoleNarzucone = CzyRoleNarzuconeZCentrali(Wykazy, TypRoli);
        RoleNarzuconeSprawdzone = true;
    }
    return RoleNarzucone;
}

bool TDmQORListaRol::CzyRoleNarzuconeZCentrali(TDmQORWDWykazy* wykazy, int typ)
{
    int numerSklepu = 0;
    // Without a shop number there are no orders to read, and the roles count as not imposed.
    if (!wykazy->PodajNumerSklepu(numerSklepu, false))
        return false;
    TQORPoleceniaCentraliDlaSklepu polecenia(wykazy);
    polecenia.Wczytaj();
    return typ == 1 ? polecenia.NarzucacRoleKasjerow : polecenia.NarzucacRoleUzytkownikow;
}

void TDmQORListaRol::SpiszDostepnePola(int& rodzajFiltru, TQORPolaFiltrowane& tekstowe,
                                       TQORPolaFiltrowane& liczbowe)
{
    rodzajFiltru = 0;
    tekstowe.Dodaj(u"Nazwa"_s,
                   TMLgTools::GetString(SekcjaListyRol, u"zDosAPolaTekDodajDostrue_00001"_s, u"Nazwa"_s),
                   true);
    liczbowe.Dodaj(u"RolaId"_s,
                   TMLgTools::GetString(SekcjaListyRol, u"zDosAPolaLicDodajDostrue_00001"_s, u"Id roli"_s),
                   true);
}

bool TDmQORListaRol::CzyPoleSortowania(const QString& nazwa)
{
    return !ZnajdzPoleSortowaniaSlownika(SortowanieRol, nazwa).isEmpty();
}

void TDmQORListaRol::UstawPoleSortowania(const QString& nazwa)
{
    // Stores the table's own spelling of a known field; an unknown name goes to the base class
    // unchanged.
    const QString pole = ZnajdzPoleSortowaniaSlownika(SortowanieRol, nazwa);
    TDmQORListaElementow::UstawPoleSortowania(pole.isEmpty() ? nazwa : pole);
}

void TDmQORListaRol::UtworzZapytanie()
{
    // The type condition opens the where clause, so what follows can start with "and"; for cashier
    // roles it reads "where Typ = 1".
    QString sql =
        u"select RolaId, Nazwa, Domyslna, Aktywna, UprawnieniaZRoli\r\nfrom Rola\r\nwhere Typ = %1\r\n"_s.arg(
            TypRoli);
    if (FiltrAktywne == 0)
        sql += u"and Aktywna <> 0\r\n"_s;
    else if (FiltrAktywne == 1)
        sql += u"and Aktywna = 0\r\n"_s;
    TQORFiltrKontekstowy::DodajWarunkiSQL(FiltryKontekstowe, sql, false, *PolaTekstowe, *PolaLiczbowe);
    if (!sql.endsWith(u'\n'))
        sql += u"\r\n"_s;
    Query->SetSQL(
        sql + KlauzulaSortowaniaSlownika(SortowanieRol, PoleSortowania, Rosnaco, u"order by RolaId asc"_s));
}

void TDmQORListaRol::PrzepiszElement(TDmQORElement& element)
{
    // Copies the name alone into the current row; the cast relies on the element being a role, as
    // UtworzElement makes it.
    Query->FieldByName(u"Nazwa"_s).SetAsString(static_cast<TDmQORRola&>(element).PodajNazwe());
}

void TDmQORListaRol::PrzedOtwarciem(bool pelne)
{
    TDmQORListaElementow::PrzedOtwarciem(pelne);
    KonwertujRole(Wykazy, true);
}

TDmQORWDBase::TModul<TDmQORElement> TDmQORListaRol::UtworzElement(TDmQORElement* wzor)
{
    auto rola = Utworz<TDmQORRola>(nullptr, Wykazy);
    auto* wzorzec = dynamic_cast<TDmQORRola*>(wzor);
    // A null template and one of another class both fail the cast, and the role then takes the
    // list's type.
    rola->UstawTyp(wzorzec ? wzorzec->PodajTyp() : TypRoli);
    return rola;
}

void TDmQORListaRol::UsunElement(int id)
{
    DezaktywujRole(*PodajBazeDanych(), id);
}

void TDmQORListaRol::PrzywrocElement(int id)
{
    PrzywrocRole(*PodajBazeDanych(), id);
}
