/*
 * Supplies the rows of the consent list: it builds the query over Zgoda from the activity filter,
 * the person types, the context filters and the sort field, and keeps the current row in step with
 * an edited record. Deleting and restoring are left to TDmQORZgoda, which applies its own rules
 * and transaction. The constructor, the select and PrzepiszElement name the same columns, so a new
 * column touches all of them.
 */
#include "customers/DmQORListaZgod.h"

#include "config/DmQORWDWykazy.h"
#include "config/ListyLiczb.h"
#include "customers/DmQORZgoda.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/qordb/QORFiltrKontekstowy.h"
#include "platform/qordb/QORPolaFiltrowane.h"

using namespace Qt::StringLiterals;

TDmQORListaZgod::TDmQORListaZgod(QObject* owner, bool bezBuforowania, TDmQORWDWykazy* wykazy)
    : TDmQORListaElementow(owner, wykazy, bezBuforowania)
{
    Query->GetFields().Add(u"ZgId"_s, ftInteger);
    Query->GetFields().Add(u"Nazwa"_s, ftString);
    Query->GetFields().Add(u"Aktywna"_s, ftInteger);
    Query->GetFields().Add(u"Wersja"_s, ftString);
}

void TDmQORListaZgod::SpiszDostepnePola(int&, TQORPolaFiltrowane& tekstowe, TQORPolaFiltrowane& liczbowe)
{
    const auto tekst = [](const QString& id, const QString& domyslny) {
        return TMLgTools::GetString(u"QorWyDok_DQorLiZg_001"_s, id, domyslny);
    };
    tekstowe.Dodaj(u"Nazwa"_s, tekst(u"zDosAPolaTekDodajDostrue"_s, u"Nazwa"_s), true);
    tekstowe.Dodaj(u"Wersja"_s, tekst(u"zDosAPolaTekDodajDostrue_00001"_s, u"Wersja"_s), true);
    liczbowe.Dodaj(u"ZgId"_s, tekst(u"zDosAPolaLicDodajDostrue"_s, u"Id"_s), true);
}

// Accepts the names that have their own order by branch in UtworzZapytanie, in any letter case; a
// name added only here would still sort by ZgId.
bool TDmQORListaZgod::CzyPoleSortowania(const QString& nazwa)
{
    const QString pole = nazwa.trimmed();
    for (const QString& p : {u"ZgId"_s, u"Nazwa"_s, u"Wersja"_s})
        if (pole.compare(p, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

void TDmQORListaZgod::UtworzZapytanie()
{
    QString sql = u"select ZgId, Nazwa, Aktywna, Wersja\r\nfrom Zgoda\r\n"_s;
    // Even the branch that keeps all rows opens a where clause, because the person-type condition
    // below begins with "and".
    if (FiltrAktywnych == 0)
        sql += u"where Aktywna <> 0\r\n"_s;
    else if (FiltrAktywnych == 1)
        sql += u"where Aktywna = 0\r\n"_s;
    else
        sql += u"where Aktywna = Aktywna\r\n"_s;
    // An empty "in ()" is not valid SQL, so an empty set becomes a false condition, while a null
    // pointer leaves the filter out. The set is read through the pointer here, so it must still
    // exist whenever the query is built.
    if (TypyOsob != nullptr) {
        // The ids are integers of the program's own set, written as numbers.
        sql +=
            TypyOsob->GetIsEmpty()
                ? u"and   1 = 0\r\n"_s
                : u"and   exists (select top 1 ZgId from FormZgod where ZgId = Zgoda.ZgId and TypOsId in ("_s +
                      FormatujListeLiczb(*TypyOsob, 0, 16, false) + u"))\r\n"_s;
    }
    TQORFiltrKontekstowy::DodajWarunkiSQL(FiltryKontekstowe, sql, false, *PolaTekstowe, *PolaLiczbowe);
    // ZgId as the second key fixes the order of consents that share a name or version, and stays
    // ascending even when the main key descends. An unknown sort field gives ZgId ascending
    // whatever Rosnaco says.
    const QString kierunek = Rosnaco ? u" asc"_s : u" desc"_s;
    const QString pole = PoleSortowania.trimmed();
    if (pole.compare(u"ZgId"_s, Qt::CaseInsensitive) == 0)
        sql += u"order by ZgId"_s + kierunek;
    else if (pole.compare(u"Nazwa"_s, Qt::CaseInsensitive) == 0)
        sql += u"order by Nazwa"_s + kierunek + u", ZgId asc"_s;
    else if (pole.compare(u"Wersja"_s, Qt::CaseInsensitive) == 0)
        sql += u"order by Wersja"_s + kierunek + u", ZgId asc"_s;
    else
        sql += u"order by ZgId asc"_s;
    Query->SetSQL(sql);
}

QString TDmQORListaZgod::PodajOpis()
{
    return Query->FieldByName(u"Nazwa"_s).GetAsString().trimmed();
}

// The cast relies on UtworzElement making TDmQORZgoda records. ZgId is not copied, as the row
// already belongs to that consent.
void TDmQORListaZgod::PrzepiszElement(TDmQORElement& element)
{
    auto& zgoda = static_cast<TDmQORZgoda&>(element);
    Query->FieldByName(u"Nazwa"_s).SetAsString(zgoda.PodajNazwe());
    Query->FieldByName(u"Aktywna"_s).SetAsInteger(zgoda.CzyAktywna() ? 1 : 0);
    Query->FieldByName(u"Wersja"_s).SetAsString(zgoda.PodajWersje());
}

TDmQORWDBase::TModul<TDmQORElement> TDmQORListaZgod::UtworzElement(TDmQORElement*)
{
    return Utworz<TDmQORZgoda>(nullptr, Wykazy);
}

void TDmQORListaZgod::UsunElement(int id)
{
    TDmQORZgoda::UsunZgode(Wykazy, id);
}

void TDmQORListaZgod::PrzywrocElement(int id)
{
    TDmQORZgoda::PrzywrocZgode(Wykazy, id);
}
