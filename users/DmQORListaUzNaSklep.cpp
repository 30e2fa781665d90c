/*
 * Turns the user list into a list of shop users by replacing its query and its way of making,
 * switching off and restoring elements. The sort field, filter settings and most columns come from
 * the base class, and the query renames its columns to fit them. Deleting and restoring share one
 * helper that changes the activity flag and records the change.
 */
#include "users/DmQORListaUzNaSklep.h"

#include "config/DmQORWDWykazy.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MFields.h"
#include "platform/korvel/MParam.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORFiltrKontekstowy.h"
#include "platform/qordb/QORFunkcjeUprawnien.h"
#include "platform/qordb/QORPolaFiltrowane.h"
#include "platform/qordb/QORTransakcja.h"
#include "users/DmQORUzNaSklep.h"

using namespace Qt::StringLiterals;

namespace DmQORListaUzNaSklep_detail
{

// The update and the register entry belong to one transaction. It is confirmed as the last step,
// so an exception in either call skips the confirmation.
void ZmienAktywnosc(const TQORBazaDanych& baza, int uzNSId, bool aktywny)
{
    TQORTransakcja transakcja(baza);
    baza.ExecSQL(u"update UzNaSklep set Aktywny = :A, Zmiana = getDate() where UzNSId = :Id"_s,
                 {{u"A"_s, aktywny ? 1 : 0}, {u"Id"_s, uzNSId}});
    baza.RejestrujZmiane(aktywny ? TDmQORUzNaSklep::ZmianaAktywowanySklep
                                 : TDmQORUzNaSklep::ZmianaDezaktywowanySklep,
                         QString(), TDmQORUzNaSklep::TabelaZmianSklepu, uzNSId, -1, QString());
    transakcja.Zatwierdz();
}

} // namespace DmQORListaUzNaSklep_detail

TDmQORListaUzNaSklep::TDmQORListaUzNaSklep(QObject* owner, TDmQORWDWykazy* wykazy, bool bezBuforowania)
    : TDmQORListaUzytkownikow(owner, wykazy, bezBuforowania)
{
    Query->GetFields().Add(u"NazwaSklepu"_s, ftString);
    Query->GetFields().Add(u"SklepId"_s, ftInteger);
}

void TDmQORListaUzNaSklep::UtworzZapytanie()
{
    // UzNSId is returned as UzId, the id field the base class works with. The permission kind
    // stands in the join condition, not in where: users without till service stay on the list with
    // a null Kasjer, which blanks their cashier number. "where 1 = 1" lets each later condition
    // start with "and".
    QString sql =
        u"select U.UzNSId as UzId, U.Identyfikator, U.Nazwisko, U.Aktywny, U.NrKasjera, U.Jezyk, "
        "P.Rodzaj as Kasjer, U.SklepId, K.Nazwa as NazwaSklepu\r\n"
        ", (select R.UprawnieniaZRoli from Rola R where R.RolaId = U.Rola) as UprawnieniaZRoli\r\n"
        "from UzNaSklep U left outer join UprawnienieNaSklep P on (U.UzNSId = P.UzNSId and P.Rodzaj = %1)\r\n"
        "left outer join Kontrahent K on (K.KontrId = U.SklepId)\r\nwhere 1 = 1\r\n"_s.arg(
            Uprawnienie::ObslugaNaKasach);
    if (FiltrAktywni == 0)
        sql += u"and   U.Aktywny <> 0\r\n"_s;
    else if (FiltrAktywni == 1)
        sql += u"and   U.Aktywny = 0\r\n"_s;
    // Shop users work at the tills or not: the other kinds of the who filter mean nothing here.
    if (FiltrKtorzy == 1 || FiltrKtorzy == 3)
        sql += u"and   P.Rodzaj is not null\r\n"_s;
    if (FiltrSklepu)
        sql += u"and   U.SklepId = %1\r\n"_s.arg(SklepId);
    TQORFiltrKontekstowy::DodajWarunkiSQL(FiltryKontekstowe, sql, false, *PolaTekstowe, *PolaLiczbowe);
    if (!sql.endsWith(u'\n'))
        sql += u"\r\n"_s;
    const QString kierunek = Rosnaco ? u" asc"_s : u" desc"_s;
    // The comparison is exact, which works because UstawPoleSortowania stores the spelling of the
    // base class table. Nazwisko descending gives "order by U.Nazwisko desc, U.UzNSId asc".
    if (PoleSortowania == u"Identyfikator"_s || PoleSortowania == u"Nazwisko"_s ||
        PoleSortowania == u"Jezyk"_s)
        sql += u"order by U.%1%2, U.UzNSId asc"_s.arg(PoleSortowania, kierunek);
    else if (PoleSortowania == u"NrKasjera"_s)
        sql += u"order by Kasjer%1, U.NrKasjera%1, U.UzNSId asc"_s.arg(kierunek);
    else if (PoleSortowania == u"UzId"_s)
        sql += u"order by U.UzNSId"_s + kierunek;
    else
        sql += u"order by U.UzNSId asc"_s;
    Query->SetSQL(sql);
}

TDmQORWDBase::TModul<TDmQORElement> TDmQORListaUzNaSklep::UtworzElement(TDmQORElement* wzor)
{
    auto nowy = Utworz<TDmQORUzNaSklep>(nullptr, Wykazy);
    // The shop is copied in a step of its own, after the user data; without a shop user as
    // template the element is returned as created.
    if (auto* wzorzec = dynamic_cast<TDmQORUzNaSklep*>(wzor)) {
        nowy->KopiujZUzytkownika(wzorzec);
        nowy->UstawSklepId(wzorzec->PodajSklepId());
    }
    return nowy;
}

void TDmQORListaUzNaSklep::UsunElement(int id)
{
    // The id comes from the column named UzId, which in this list carries UzNSId, the key the
    // helper updates by.
    DmQORListaUzNaSklep_detail::ZmienAktywnosc(*PodajBazeDanych(), id, false);
}

void TDmQORListaUzNaSklep::PrzywrocElement(int id)
{
    DmQORListaUzNaSklep_detail::ZmienAktywnosc(*PodajBazeDanych(), id, true);
}
