/*
 * Lists the users and turns the filter settings of the object into one SQL query. The setters and
 * public fields only store values, which take effect when UtworzZapytanie next builds the text.
 * Conditions are added through a small helper that tracks whether a where clause is already open,
 * because the start of the query depends on the kind of server. A table of sort clauses is used
 * both to accept field names and to write the ordering. A join to the till-service permission
 * supplies the Kasjer column, which decides whether a cashier number is displayed.
 */
#include "users/DmQORListaUzytkownikow.h"

#include "config/DmQORWDWykazy.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MParam.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORFiltrKontekstowy.h"
#include "platform/qordb/QORFunkcjeUprawnien.h"
#include "platform/qordb/QORPolaFiltrowane.h"
#include "users/DmQORUzytkownik.h"

using namespace Qt::StringLiterals;

namespace DmQORListaUzytkownikow_detail
{

constexpr int TypDokPracyNaKasix7 = 70;
constexpr int UprawnienieTalvoprint = 18;
constexpr int PowiazanieZeSklepem = 1;

// One sortable field: its name, the clause that takes the direction, and the tie-breaker. Po is
// kept apart because it stays ascending whichever way the list is sorted.
struct TSortowanie {
    const char16_t* Pole;
    const char16_t* Przed;
    const char16_t* Po;
};
// "%1" is the direction.
const TSortowanie SortowaniaUzytkownikow[] = {
    {u"UzId", u"order by U.UzId%1", u""},
    {u"Identyfikator", u"order by U.Identyfikator%1", u", U.UzId asc"},
    {u"Nazwisko", u"order by U.Nazwisko%1", u", U.UzId asc"},
    // Cashiers and the others apart, then by number.
    {u"NrKasjera", u"order by Kasjer %1, U.NrKasjera %1", u", U.UzId asc"},
    {u"Jezyk", u"order by U.Jezyk%1", u", U.UzId asc"},
};

// Spaces around the name and letter case are ignored, so " nazwisko" finds Nazwisko. The pointer
// leads into the constant table and need not be freed; null means the field cannot be sorted by.
const TSortowanie* SortowanieUzytkownikow(const QString& nazwa)
{
    for (const TSortowanie& s : SortowaniaUzytkownikow)
        if (nazwa.trimmed().compare(QString::fromUtf16(s.Pole), Qt::CaseInsensitive) == 0)
            return &s;
    return nullptr;
}

// The fragment carries no connector, so the caller must add one, and it works only in a query
// where the users have the alias U.
QString Posiada(int kod)
{
    return u"exists (select UzId from Uprawnienie where UzId = U.UzId and Rodzaj = %1)\r\n"_s.arg(kod);
}

// Gives the condition for one kind of user without a leading connector. Value 4 and unknown values
// give an empty text, which the caller takes as no restriction.
QString WarunekKtorzy(int ktorzy)
{
    switch (ktorzy) {
    case 0:
        return Posiada(Uprawnienie::LogowanieDoProgramow);
    case 1:
        return Posiada(Uprawnienie::ObslugaNaKasach);
    case 2:
        return Posiada(Uprawnienie::LogowanieDoProgramow) + u"and   "_s + Posiada(UprawnienieTalvoprint);
    case 3:
        // The outer brackets hold the "or" together; without them the "and" conditions joined
        // before and after would bind to one half only.
        return u"(exists (select UzId from Uprawnienie where UzId = U.UzId and Rodzaj = %1) or\r\n"
               "       (exists (select UzId from Uprawnienie where UzId = U.UzId and Rodzaj = %2) and\r\n"
               "        exists (select UzId from Uprawnienie where UzId = U.UzId and Rodzaj = %3)))\r\n"_s
                   .arg(Uprawnienie::ObslugaNaKasach)
                   .arg(Uprawnienie::LogowanieDoProgramow)
                   .arg(UprawnienieTalvoprint);
    case 5:
        // This text has no line end, so a connector that follows must start with a space, as those
        // of the shop and supervisor filters do.
        return u" NOT EXISTS (SELECT Id FROM PowiazanieSklep PS Where PS.ID=U.UzId AND PS.Aktywny=1 AND PS.Typ=%1)"_s
            .arg(PowiazanieZeSklepem);
    case 6:
        return Posiada(Uprawnienie::Kierowca);
    default:
        return {};
    }
}

} // namespace DmQORListaUzytkownikow_detail

using namespace DmQORListaUzytkownikow_detail;

TDmQORListaUzytkownikow::TDmQORListaUzytkownikow(QObject* owner, TDmQORWDWykazy* wykazy, bool bezBuforowania)
    : TDmQORListaElementow(owner, wykazy, bezBuforowania)
{
    TMFields& pola = Query->GetFields();
    pola.Add(u"UzId"_s, ftInteger);
    pola.Add(u"Identyfikator"_s, ftString);
    pola.Add(u"Nazwisko"_s, ftString);
    pola.Add(u"Aktywny"_s, ftInteger);
    pola.Add(u"NrKasjera"_s, ftInteger);
    pola.Add(u"Jezyk"_s, ftString);
    pola.Add(u"UzNSId"_s, ftInteger);
    pola.Add(u"SklepUzId"_s, ftInteger);
    pola.Add(u"UprawnieniaZRoli"_s, ftInteger);
    pola.Add(u"Kasjer"_s, ftInteger);
    // A null Kasjer means the join found no till-service permission, and the number is then hidden
    // even if one is stored. The column itself keeps its value, so sorting by number is not
    // affected.
    Query->FieldByName(u"NrKasjera"_s).SetOnGetText([this](TMField& pole, QString& tekst, bool) {
        tekst =
            Query->FieldByName(u"Kasjer"_s).GetIsNull() ? QString() : QString::number(pole.GetAsInteger());
    });
}

void TDmQORListaUzytkownikow::UstawFiltrSklepu(int sklepId)
{
    // The flag and the id are set together, because the query reads the id as soon as the flag is
    // on.
    FiltrSklepu = true;
    SklepId = sklepId;
}

QString TDmQORListaUzytkownikow::PodajIdentyfikator()
{
    return Query->FieldByName(u"Identyfikator"_s).GetAsString().trimmed();
}

bool TDmQORListaUzytkownikow::CzyUprawnieniaZRoli()
{
    return Query->FieldByName(u"UprawnieniaZRoli"_s).GetAsInteger() != 0;
}

QString TDmQORListaUzytkownikow::PodajNazweSklepu(int kontrId)
{
    try {
        // A separate query object is used, so the lookup does not disturb the list's own open
        // query and its current row.
        TKMQuery q;
        PodajBazeDanych()->PowiazQuery(q);
        q.SetSQL(u"SELECT Nazwa FROM Kontrahent WHERE KontrId = :Id"_s);
        q.ParamByName(u"Id"_s).SetAsInteger(kontrId);
        q.Open();
        return q.IsEmpty() ? QString() : q.FieldByName(u"Nazwa"_s).GetAsString();
    } catch (const std::exception&) {
        // The name is only shown: a failure leaves it empty.
        return {};
    }
}

void TDmQORListaUzytkownikow::SpiszDostepnePola(int& rodzajFiltru, TQORPolaFiltrowane& tekstowe,
                                                TQORPolaFiltrowane& liczbowe)
{
    const QString sekcja = u"QorWyDok_DQorLiUz"_s;
    rodzajFiltru = 0;
    // The till-service join also has a UzId: the filters name the user's columns.
    tekstowe.Dodaj(u"Identyfikator"_s,
                   TMLgTools::GetString(sekcja, u"zDosAPolaTekDodajDostrue_00002"_s, u"Identyfikator"_s),
                   true, u"U.Identyfikator"_s);
    tekstowe.Dodaj(u"Nazwisko"_s,
                   TMLgTools::GetString(sekcja, u"zDosAPolaTekDodajDostrue_00003"_s, u"Nazwisko"_s), true,
                   u"U.Nazwisko"_s);
    liczbowe.Dodaj(u"UzId"_s,
                   TMLgTools::GetString(sekcja, u"zDosAPolaLicDodajDostrue_00002"_s, u"Id użytkownika"_s),
                   true, u"U.UzId"_s);
    liczbowe.Dodaj(u"NrKasjera"_s,
                   TMLgTools::GetString(sekcja, u"zDosAPolaLicDodajDostrue_00003"_s, u"Nr kasjera"_s), true,
                   u"U.NrKasjera"_s);
}

bool TDmQORListaUzytkownikow::CzyPoleSortowania(const QString& nazwa)
{
    return SortowanieUzytkownikow(nazwa) != nullptr;
}

void TDmQORListaUzytkownikow::UstawPoleSortowania(const QString& nazwa)
{
    const TSortowanie* s = SortowanieUzytkownikow(nazwa);
    // Saves the table's spelling, so that code comparing PoleSortowania exactly can rely on it; an
    // unknown name is passed on as given.
    TDmQORListaElementow::UstawPoleSortowania(s ? QString::fromUtf16(s->Pole) : nazwa);
}

void TDmQORListaUzytkownikow::UtworzZapytanie()
{
    QString sql =
        u"select U.UzId, U.Identyfikator, U.Nazwisko, U.Aktywny, U.NrKasjera, U.Jezyk, P.Rodzaj as Kasjer\r\n"
        ", (select R.UprawnieniaZRoli from Rola R where R.RolaId = U.Rola) as UprawnieniaZRoli\r\n"_s;
    // Tells whether the text already has a where clause; the next condition and the context
    // filters depend on it.
    bool where = false;
    const int rodzaj = PodajBazeDanych()->RodzajSerwera();
    // Both branches keep users who lack the till permission. These servers get a standard outer
    // join, while the others get the *= form, which has to sit in the where clause and so opens it
    // at once.
    if (rodzaj == 1 || rodzaj == 2 || rodzaj == 3 || rodzaj == 5) {
        sql += u"from Uzytkownik U left outer join Uprawnienie P on (U.UzId = P.UzId and P.Rodzaj = %1)\r\n"_s
                   .arg(Uprawnienie::ObslugaNaKasach);
    } else {
        sql += u"from Uzytkownik U, Uprawnienie P\r\nwhere U.UzId *= P.UzId and P.Rodzaj = %1\r\n"_s.arg(
            Uprawnienie::ObslugaNaKasach);
        where = true;
    }
    // The first condition gets "where" in place of its connector. With the standard join, active
    // users of shop 5 give "where Aktywny <> 0" and then "and exists (...)" with PS.SklepId=5;
    // with the *= form both are joined by "and".
    const auto dodaj = [&sql, &where](const QString& spojnik, const QString& warunek) {
        sql += (where ? spojnik : u"where "_s) + warunek;
        where = true;
    };
    if (FiltrAktywni == 0)
        dodaj(u"and   "_s, u"Aktywny <> 0\r\n"_s);
    else if (FiltrAktywni == 1)
        dodaj(u"and   "_s, u"Aktywny = 0\r\n"_s);
    // The subquery yields null when the user has no such active document; COALESCE makes that 0,
    // so the comparison with 1 is plainly false.
    if (PodajTylkoPracujacyNaKasix7())
        dodaj(
            u" and   "_s,
            u"COALESCE((select TOP 1 1 from Dok where UzId = U.UzId and TypDok = %1 and Aktywny <> 0),0) = 1\r\n"_s
                .arg(TypDokPracyNaKasix7));
    const QString ktorzy = WarunekKtorzy(PodajFiltrKtorzy());
    if (!ktorzy.isEmpty())
        dodaj(u"and   "_s, ktorzy);
    if (FiltrSklepu)
        dodaj(
            u" and   "_s,
            u"exists (SELECT Id FROM PowiazanieSklep PS WHERE PS.Id=U.UzId And PS.Typ=%1 AND PS.Aktywny=1 AND PS.SklepId=%2)"_s
                .arg(PowiazanieZeSklepem)
                .arg(SklepId));
    if (TylkoOpiekunowie)
        dodaj(u" and   "_s, u"Opiekun = 1\r\n"_s);
    // The third argument is true when no condition has been written yet, so the context filters
    // know they must open the where clause.
    TQORFiltrKontekstowy::DodajWarunkiSQL(FiltryKontekstowe, sql, !where, *PolaTekstowe, *PolaLiczbowe);
    // A condition may end without a line break, and the order by would then run into its last
    // word.
    if (!sql.endsWith(u'\n'))
        sql += u"\r\n"_s;
    // The name is looked up again, so only clauses from the table reach the SQL. Nazwisko
    // descending gives "order by U.Nazwisko desc, U.UzId asc"; an unknown field falls back to
    // ascending UzId.
    const TSortowanie* s = SortowanieUzytkownikow(PoleSortowania);
    const QString kierunek = Rosnaco ? u" asc"_s : u" desc"_s;
    if (s)
        sql += QString::fromUtf16(s->Przed).arg(kierunek) + QString::fromUtf16(s->Po);
    else
        sql += u"order by U.UzId asc"_s;
    Query->SetSQL(sql);
}

void TDmQORListaUzytkownikow::PrzepiszElement(TDmQORElement& element)
{
    // The element must be a user, as the cast is not checked. Three columns of the current row are
    // refreshed; the others keep what the query read.
    auto& uzytkownik = static_cast<TDmQORUzytkownik&>(element);
    Query->FieldByName(u"Identyfikator"_s).SetAsString(uzytkownik.PodajIdentyfikator());
    Query->FieldByName(u"Nazwisko"_s).SetAsString(uzytkownik.PodajNazwisko());
    Query->FieldByName(u"Aktywny"_s).SetAsInteger(uzytkownik.CzyAktywny() ? 1 : 0);
}

TDmQORWDBase::TModul<TDmQORElement> TDmQORListaUzytkownikow::UtworzElement(TDmQORElement* wzor)
{
    auto nowy = Utworz<TDmQORUzytkownik>(nullptr, Wykazy);
    // The data is copied only if the template is a user; a null or foreign template leaves the new
    // element as created.
    if (auto* wzorzec = dynamic_cast<TDmQORUzytkownik*>(wzor))
        nowy->KopiujZUzytkownika(wzorzec);
    return nowy;
}

void TDmQORListaUzytkownikow::UsunElement(int id)
{
    TDmQORUzytkownik::Dezaktywuj(*PodajBazeDanych(), id);
}

void TDmQORListaUzytkownikow::PrzywrocElement(int id)
{
    TDmQORUzytkownik::Aktywuj(*PodajBazeDanych(), id);
}
