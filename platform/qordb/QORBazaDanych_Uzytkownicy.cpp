/*
 * Reads a user's permissions and links to shops and warehouses as lists of whole numbers. The
 * public methods pick the SQL and its parameters, and the two local helpers bind the query to the
 * database, run it and collect the first column. A negative sklepId means the program's own
 * tables, while zero or more means a shop's replicated rows, which are keyed by the shop and the
 * user's id there.
 */
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MParam.h"
#include "platform/qordb/QORBazaDanych.h"

using namespace Qt::StringLiterals;

namespace QORBazaDanych_Uzytkownicy_detail
{

// The first column of every row, as whole numbers.
QList<int> Liczby(const TQORBazaDanych& baza, const QString& sql, const QVariantMap& parametry)
{
    TKMQuery q;
    baza.PowiazQuery(q);
    q.SetSQL(sql);
    // Values are bound as integers through toInt, so a text that is not a number would be sent as
    // 0; text parameters need another helper.
    for (auto it = parametry.cbegin(); it != parametry.cend(); ++it)
        q.ParamByName(it.key()).SetAsInteger(it.value().toInt());
    QList<int> wynik;
    // An empty result skips the loop and gives an empty list.
    for (q.Open(); !q.GetEof(); q.Next())
        wynik.append(q.GetFields().GetField(0)->GetAsInteger());
    return wynik;
}

// A link kind of a user, from the own table or a shop's replica.
QList<int> Powiazania(const TQORBazaDanych& baza, int sklepId, int uzId, int rodzaj)
{
    // Shop 0 is a real shop here: 0 goes to the replica table, -1 to the own one.
    if (sklepId < 0)
        return Liczby(baza,
                      u"select Id from PowiazanieUz where UzId = :UzId and RodzajPow = :Rodzaj order by Id"_s,
                      {{u"UzId"_s, uzId}, {u"Rodzaj"_s, rodzaj}});
    return Liczby(baza,
                  u"select Id from SklepPowiazanieUz where SklepId = :Sklep and SklepUzId = :UzId "
                  "and RodzajPow = :Rodzaj order by Id"_s,
                  {{u"Sklep"_s, sklepId}, {u"UzId"_s, uzId}, {u"Rodzaj"_s, rodzaj}});
}

} // namespace QORBazaDanych_Uzytkownicy_detail

using namespace QORBazaDanych_Uzytkownicy_detail;

void TQORBazaDanych::OdswiezDaneUzytkownika(bool /*flaga*/)
{
    WczytajDaneUzytkownika();
}

// The set is emptied first, so a user without rows ends with no permissions instead of those left
// from an earlier load. The shop-user flag is tested before sklepId: when it is set, uzId is
// matched against UzNSId and sklepId has no effect, even if it is 5.
void TQORBazaDanych::WczytajUprawnieniaUzytkownika(TQORUprawnienia& uprawnienia, int sklepId, int uzId,
                                                   bool uzytkownikSklepu) const
{
    uprawnienia.Clear();
    QList<int> kody;
    if (uzytkownikSklepu)
        kody = Liczby(*this, u"select Rodzaj from UprawnienieNaSklep where UzNSId = :UzId"_s,
                      {{u"UzId"_s, uzId}});
    else if (sklepId >= 0)
        kody = Liczby(*this,
                      u"select Rodzaj from SklepUprawnienie where SklepId = :Sklep and SklepUzId = :UzId"_s,
                      {{u"Sklep"_s, sklepId}, {u"UzId"_s, uzId}});
    else
        kody = Liczby(*this, u"select Rodzaj from Uprawnienie where UzId = :UzId"_s, {{u"UzId"_s, uzId}});
    for (int kod : kody)
        uprawnienia << kod;
}

// Replaces the set with the role's codes; the shop number is ignored, so a role gives the same
// permissions whichever shop is passed.
void TQORBazaDanych::WczytajUprawnieniaRoliUzytkownika(TQORUprawnienia& uprawnienia, int /*sklepId*/,
                                                       int rolaId) const
{
    uprawnienia.Clear();
    for (int kod :
         Liczby(*this, u"select Rodzaj from RolaUprawnienie where RolaId = :Rola"_s, {{u"Rola"_s, rolaId}}))
        uprawnienia << kod;
}

void TQORBazaDanych::WczytajSklepyOpiekuna(QList<int>& sklepy, int sklepId, int uzId) const
{
    // The link kind is all that separates this list from the warehouse one, which asks for 2000.
    // The caller's list is replaced, not extended.
    sklepy = Powiazania(*this, sklepId, uzId, 2002);
}

void TQORBazaDanych::WczytajPrzydzialUzytkownikaDoMagazynow(QList<int>& magazyny, int sklepId, int uzId) const
{
    magazyny = Powiazania(*this, sklepId, uzId, 2000);
}
