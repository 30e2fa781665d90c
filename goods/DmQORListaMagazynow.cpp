/*
 * Lists the warehouses through one select on table Magazyn and answers two questions about them
 * with free functions. The list object supplies the parts the base class asks for: filter fields,
 * the statement, a row's description and the element to edit. UtworzZapytanie turns the
 * restriction to the user's warehouses, the context filters and the sort field into SQL with bound
 * ids. ZnajdzMagazynPoNazwie and PodajOstatniBilansOtwarciaMagazynow each create a list of their
 * own, load it and then walk it with UstawPozycje, so a list the caller already has open keeps its
 * place.
 */
#include "goods/DmQORListaMagazynow.h"

#include "config/DmQORWDWykazy.h"
#include "goods/DmQORMagazyn.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORFiltrKontekstowy.h"
#include "platform/qordb/QORPolaFiltrowane.h"

using namespace Qt::StringLiterals;

namespace DmQORListaMagazynow_detail
{

const QString Sekcja = u"QorWyDok_DQorLiMg"_s;

// Blanks around the name and letter case do not count, so " magid " is taken for MagId.
// CzyPoleSortowania and UtworzZapytanie both compare through here, so a name accepted by the one
// is recognised by the other.
bool TaSamaNazwa(const QString& a, const QString& b)
{
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

} // namespace DmQORListaMagazynow_detail

using namespace DmQORListaMagazynow_detail;

TDmQORListaMagazynow::TDmQORListaMagazynow(QObject* owner, bool bezBuforowania, TDmQORWDWykazy* wykazy)
    : TDmQORListaElementow(owner, wykazy, bezBuforowania)
{
    // These fields have to match the columns of the select in UtworzZapytanie, because the other
    // methods look them up by name.
    Query->GetFields().Add(u"MagId"_s, ftInteger);
    Query->GetFields().Add(u"Nazwa"_s, ftString);
}

void TDmQORListaMagazynow::SpiszDostepnePola(int& rodzajFiltru, TQORPolaFiltrowane& tekstowe,
                                             TQORPolaFiltrowane& liczbowe)
{
    rodzajFiltru = 0;
    tekstowe.Dodaj(u"Nazwa"_s, TMLgTools::GetString(Sekcja, u"zDosAPolaTekDodajDostrue_00001"_s, u"Nazwa"_s),
                   true);
    liczbowe.Dodaj(u"MagId"_s, TMLgTools::GetString(Sekcja, u"zDosAPolaLicDodajDostrue_00001"_s, u"Id"_s),
                   true);
}

bool TDmQORListaMagazynow::CzyPoleSortowania(const QString& nazwa)
{
    // A name added here needs its own order by branch in UtworzZapytanie; without one the list
    // falls back to the order by id.
    return TaSamaNazwa(nazwa, u"MagId"_s) || TaSamaNazwa(nazwa, u"Nazwa"_s);
}

void TDmQORListaMagazynow::UtworzZapytanie()
{
    QString sql = u"select MagId, Nazwa\r\nfrom Magazyn\r\n"_s;
    QVariantMap parametry;
    TMacSetOfIntegers magazyny;
    // The null test stands before the call, so a list made without Wykazy shows every warehouse.
    // The same happens when PodajMagazynyUzytkownika returns false; an empty set with true is the
    // different case that lists nothing.
    const bool ograniczona =
        TylkoMagazynyUzytkownika && Wykazy != nullptr && Wykazy->PodajMagazynyUzytkownika(&magazyny);
    if (ograniczona) {
        // Sixteen ids to a line keeps a long list readable in the statement log; no id at all must match
        // no row, hence -1.
        sql += u"where MagId in ("_s;
        if (magazyny.GetCount() == 0)
            sql += u"-1"_s;
        // With 17 ids, Mag0 to Mag15 share one line and Mag16 opens the next. The values wait in
        // the map, since they can be bound once the statement is set.
        for (int i = 0; i < magazyny.GetCount(); ++i) {
            if (i > 0)
                sql += u',';
            sql += i % 16 == 0 ? u"\r\n "_s : u" "_s;
            const QString nazwa = u"Mag%1"_s.arg(i);
            sql += u':' + nazwa;
            parametry.insert(nazwa, magazyny.GetValues(i));
        }
        sql += u")\r\n"_s;
    }
    // The third argument says whether the conditions still have to open the where clause; the
    // restriction above has already written one.
    TQORFiltrKontekstowy::DodajWarunkiSQL(FiltryKontekstowe, sql, !ograniczona, *PolaTekstowe, *PolaLiczbowe);
    const QString kierunek = Rosnaco ? u" asc"_s : u" desc"_s;
    // Equal names are put in order by id, which keeps their sequence the same from load to load.
    // An unknown sort field gives ascending ids whatever the direction.
    if (TaSamaNazwa(PoleSortowania, u"MagId"_s))
        sql += u"order by MagId"_s + kierunek;
    else if (TaSamaNazwa(PoleSortowania, u"Nazwa"_s))
        sql += u"order by Nazwa"_s + kierunek + u", MagId asc"_s;
    else
        sql += u"order by MagId asc"_s;
    Query->SetSQL(sql);
    for (auto it = parametry.cbegin(); it != parametry.cend(); ++it)
        Query->ParamByName(it.key()).SetAsInteger(it.value().toInt());
}

QString TDmQORListaMagazynow::PodajOpis()
{
    return Query->FieldByName(u"Nazwa"_s).GetAsString().trimmed();
}

void TDmQORListaMagazynow::PrzepiszElement(TDmQORElement& element)
{
    // The cast relies on the element being a TDmQORMagazyn, the type UtworzElement creates.
    Query->FieldByName(u"Nazwa"_s).SetAsString(static_cast<TDmQORMagazyn&>(element).PodajNazwe());
}

TDmQORWDBase::TModul<TDmQORElement> TDmQORListaMagazynow::UtworzElement(TDmQORElement*)
{
    if (Wykazy != nullptr)
        return Utworz<TDmQORMagazyn>(nullptr, Wykazy);
    return Utworz<TDmQORMagazyn>(nullptr, PodajBazeDanych());
}

void TDmQORListaMagazynow::UsunElement(int id)
{
    UsunMagazyn(*PodajBazeDanych(), id);
}

bool ZnajdzMagazynPoNazwie(TDmQORWDWykazy* wykazy, int& id, const QString& nazwa, bool mozePytac)
{
    auto lista = TDmQORWDBase::Utworz<TDmQORListaMagazynow>(nullptr, false, wykazy);
    lista->Wczytaj();
    // A blank name skips the search, so it cannot match a warehouse with an empty name. With
    // several equal names the first in list order wins.
    if (!nazwa.trimmed().isEmpty()) {
        for (int i = 0; i < lista->PodajIlosc(); ++i) {
            lista->UstawPozycje(i);
            if (QString::localeAwareCompare(lista->PodajOpis().toLower(), nazwa.trimmed().toLower()) == 0) {
                id = lista->PodajId();
                return true;
            }
        }
    }
    if (!mozePytac)
        return false;
    lista->SzukanyId = id;
    int wybrany = -1;
    // The choice goes into a local variable first, so cancelling leaves the caller's id as it was.
    if (!lista->WybierzElement(nullptr, &wybrany) || wybrany < 0)
        return false;
    id = wybrany;
    return true;
}

bool PodajOstatniBilansOtwarciaMagazynow(TDmQORWDWykazy* wykazy, TDateTime& data, int& pierwszy,
                                         const TMacSetOfIntegers* magazyny, int& ostatni)
{
    data = TDateTime();
    pierwszy = -1;
    ostatni = -1;
    bool jest = false;
    auto lista = TDmQORWDBase::Utworz<TDmQORListaMagazynow>(nullptr, false, wykazy);
    lista->Wczytaj();
    for (int i = 0; i < lista->PodajIlosc(); ++i) {
        lista->UstawPozycje(i);
        if (magazyny != nullptr && !magazyny->Contains(lista->PodajId()))
            continue;
        auto* magazyn = static_cast<TDmQORMagazyn*>(lista->PodajElement());
        TDateTime dataBO;
        int kolejny = -1;
        QString numer;
        // A negative result means the warehouse has no opening balance to count, and it must not
        // touch the date found so far.
        if (PodajOstatniBilansOtwarcia(*magazyn, dataBO, kolejny, numer) < 0)
            continue;
        // For balances (day 10, no. 2), (day 12, no. 4) and (day 12, no. 1), the later day resets
        // both numbers to 4 and the third warehouse then widens them to 1 and 4. The flag lets the
        // first balance in without comparing it with the empty starting date.
        if (!jest || dataBO.Value() > data.Value()) {
            data = dataBO;
            pierwszy = ostatni = kolejny;
        } else if (dataBO.Value() == data.Value()) {
            pierwszy = std::min(pierwszy, kolejny);
            ostatni = std::max(ostatni, kolejny);
        }
        jest = true;
    }
    return jest;
}
