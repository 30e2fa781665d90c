#include "contractors/DmQORListaKontrahentow.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORZapisPowiazan.h"
#include "platform/korvel/ZmianyZbioru.h"
#include "users/DmQORUzytkownik.h"

#include <QList>
#include <QVariantList>

using namespace Qt::StringLiterals;

namespace DmQORUzytkownik_Sklepy_detail
{

constexpr int TypUzytkownika = 1;
constexpr int PowiazanieOpiekun = 2002;

// Every value of the first column, into a cleared set.
void Zbierz(const TQORBazaDanych& baza, TMacSetOfIntegers& zbior, const QString& sql,
            const QVariantMap& p = {})
{
    zbior.Clear();
    TKMQuery q;
    baza.PowiazQuery(q);
    q.SetSQL(sql);
    for (auto it = p.cbegin(); it != p.cend(); ++it)
        q.ParamByName(it.key()).SetAsInteger(it.value().toInt());
    for (q.Open(); !q.GetEof(); q.Next())
        zbior.Add(q.GetFields().GetField(0)->GetAsInteger());
}

// Keeps only the values the other set holds too.
void Przetnij(TMacSetOfIntegers& zbior, const TMacSetOfIntegers& dozwolone)
{
    for (int i = zbior.GetCount() - 1; i >= 0; --i)
        if (!dozwolone.Contains(zbior.GetValues(i)))
            zbior.Delete(i);
}

} // namespace DmQORUzytkownik_Sklepy_detail

using namespace DmQORUzytkownik_Sklepy_detail;

// --- the user's shops

void TDmQORUzytkownik::WczytajSklepy()
{
    if (DSSklepUz->GetActive())
        return;
    TMacSetOfIntegers sklepy;
    if (!CzyNowy())
        PodajSklepyUzytkownika(sklepy, PodajId());
    UstawSklepy(sklepy);
}

void TDmQORUzytkownik::UstawSklepy(const TMacSetOfIntegers& sklepy)
{
    if (!DSSklepUz->GetActive())
        DSSklepUz->Open();
    TMacSetOfIntegers obecne;
    for (int i = 0; i < DSSklepUz->GetCount(); ++i) {
        DSSklepUz->SetPosition(i);
        obecne.Add(DSSklepUz->FieldByName(u"SUSklepId"_s).GetAsInteger());
    }
    TKMQuery q;
    PodajBazeDanych()->PowiazQuery(q);
    q.SetSQL(u"select S.SklepId, K.Nazwa from Sklep S join Kontrahent K on K.KontrId = S.SklepId "
             "order by K.Nazwa, S.SklepId"_s);
    for (q.Open(); !q.GetEof(); q.Next()) {
        const int sklepId = q.FieldByName(u"SklepId"_s).GetAsInteger();
        if (!sklepy.Contains(sklepId) || obecne.Contains(sklepId))
            continue;
        DSSklepUz->Append();
        DSSklepUz->FieldByName(u"SUSklepId"_s).SetAsInteger(sklepId);
        DSSklepUz->FieldByName(u"SUNazwa"_s).SetAsString(q.FieldByName(u"Nazwa"_s).GetAsString());
    }
    for (int i = DSSklepUz->GetCount() - 1; i >= 0; --i) {
        DSSklepUz->SetPosition(i);
        if (!sklepy.Contains(DSSklepUz->FieldByName(u"SUSklepId"_s).GetAsInteger()))
            DSSklepUz->Delete();
    }
}

void TDmQORUzytkownik::WybierzSklepy()
{
    auto lista = TDmQORWDBase::Utworz<TDmQORListaKontrahentow>(nullptr, false, Wykazy);
    lista->UstawRodzajListy(6);
    lista->UstawPoleSortowania(u"Nazwa"_s);
    lista->UstawKierunekSortowania(true);
    lista->Wczytaj();
    TMacSetOfIntegers sklepy;
    PodajIdSklepow(sklepy);
    if (lista->WybierzElementyZZaznaczeniem(sklepy, true, nullptr, false))
        UstawSklepy(sklepy);
}

int TDmQORUzytkownik::PodajIloscSklepow()
{
    WczytajSklepy();
    return DSSklepUz->GetActive() ? DSSklepUz->GetCount() : 0;
}

int TDmQORUzytkownik::PodajIdSklepu(int i)
{
    WczytajSklepy();
    return Wiersz(*DSSklepUz, i) ? DSSklepUz->FieldByName(u"SUSklepId"_s).GetAsInteger() : -1;
}

QString TDmQORUzytkownik::PodajNazweSklepu(int i)
{
    WczytajSklepy();
    return Wiersz(*DSSklepUz, i) ? DSSklepUz->FieldByName(u"SUNazwa"_s).GetAsString().trimmed() : QString();
}

void TDmQORUzytkownik::UsunSklep(int i)
{
    WczytajSklepy();
    if (Wiersz(*DSSklepUz, i))
        DSSklepUz->Delete();
}

void TDmQORUzytkownik::PodajIdSklepow(TMacSetOfIntegers& sklepy)
{
    WczytajSklepy();
    sklepy.Clear();
    for (int i = 0; i < DSSklepUz->GetCount(); ++i) {
        DSSklepUz->SetPosition(i);
        sklepy.Add(DSSklepUz->FieldByName(u"SUSklepId"_s).GetAsInteger());
    }
}

void TDmQORUzytkownik::PodajSklepyUzytkownika(TMacSetOfIntegers& sklepy, int uzId)
{
    TMacSetOfIntegers sieci;
    PodajSklepySieci(sieci, Wykazy, *PodajBazeDanych());
    Zbierz(
        *PodajBazeDanych(), sklepy,
        u"SELECT SklepId\r\nFROM PowiazanieSklep\r\nWHERE Id = :Uz\r\nAND   Typ = :Typ\r\nAND aktywny=1\r\n"
        "ORDER BY SklepId"_s,
        {{u"Uz"_s, uzId}, {u"Typ"_s, TypUzytkownika}});
    Przetnij(sklepy, sieci);
}

void TDmQORUzytkownik::ZapiszSklepy(int uzId)
{
    if (!DSSklepUz->GetActive())
        return;
    const TQORBazaDanych& baza = *PodajBazeDanych();
    // Links are withdrawn, never deleted: shops see the withdrawal by its time of change.
    baza.ExecSQL(u"UPDATE PowiazanieSklep SET Aktywny=0,Zmiana=getDate() WHERE Id=:Uz AND Typ=:Typ"_s,
                 {{u"Uz"_s, uzId}, {u"Typ"_s, TypUzytkownika}});
    for (int i = 0; i < DSSklepUz->GetCount(); ++i) {
        DSSklepUz->SetPosition(i);
        PowiazZeSklepem(baza, uzId, DSSklepUz->FieldByName(u"SUSklepId"_s).GetAsInteger());
    }
}

// --- supervised shops

void TDmQORUzytkownik::WczytajSklepyOpiekuna()
{
    if (DSSklepOpiekun->GetActive())
        return;
    QList<int> przydzielone;
    if (!CzyNowy())
        PodajBazeDanych()->WczytajSklepyOpiekuna(przydzielone, -1, PodajId());
    DSSklepOpiekun->Open();
    TKMQuery q;
    PodajBazeDanych()->PowiazQuery(q);
    q.SetSQL(u"select K.Nazwa, S.SklepId from Sklep S, Kontrahent K where S.SklepId = K.KontrId "
             "order by S.SklepId"_s);
    for (q.Open(); !q.GetEof(); q.Next()) {
        const int sklepId = q.FieldByName(u"SklepId"_s).GetAsInteger();
        DSSklepOpiekun->Append();
        DSSklepOpiekun->FieldByName(u"SOSklepId"_s).SetAsInteger(sklepId);
        DSSklepOpiekun->FieldByName(u"SONazwa"_s).SetAsString(q.FieldByName(u"Nazwa"_s).GetAsString());
        DSSklepOpiekun->FieldByName(u"SOPrzydzielony"_s).SetAsInteger(przydzielone.contains(sklepId) ? 1 : 0);
    }
    SklepyOpiekunaWczytane = Przydzielone(*DSSklepOpiekun, u"SOSklepId"_s, u"SOPrzydzielony"_s);
}

int TDmQORUzytkownik::PodajIloscSklepowOpiekuna()
{
    WczytajSklepyOpiekuna();
    return DSSklepOpiekun->GetActive() ? DSSklepOpiekun->GetCount() : 0;
}

bool TDmQORUzytkownik::CzySklepOpiekunaPrzydzielony(int i)
{
    WczytajSklepyOpiekuna();
    return Wiersz(*DSSklepOpiekun, i) && DSSklepOpiekun->FieldByName(u"SOPrzydzielony"_s).GetAsInteger() != 0;
}

void TDmQORUzytkownik::UstawSklepOpiekunaPrzydzielony(int i, bool przydzielony)
{
    WczytajSklepyOpiekuna();
    if (Wiersz(*DSSklepOpiekun, i))
        DSSklepOpiekun->FieldByName(u"SOPrzydzielony"_s).SetAsInteger(przydzielony ? 1 : 0);
}

QString TDmQORUzytkownik::PodajNazweSklepuOpiekuna(int i)
{
    WczytajSklepyOpiekuna();
    return Wiersz(*DSSklepOpiekun, i) ? DSSklepOpiekun->FieldByName(u"SONazwa"_s).GetAsString() : QString();
}

void TDmQORUzytkownik::ZapiszSklepyOpiekuna(int uzId)
{
    // A user no longer a supervisor keeps its supervised shops for when it becomes one again.
    if (!DSSklepOpiekun->GetActive() || !CzyOpiekun())
        return;
    // Only the shops the user's card took away or added: a shop another program gave the user since the
    // read stays.
    static const TQORZapisPowiazan powiazania(u"PowiazanieUz"_s, u"UzId"_s, u"Id"_s);
    powiazania.Zapisz(*PodajBazeDanych(), uzId, PowiazanieOpiekun,
                      TZmianyZbioru(SklepyOpiekunaWczytane,
                                    Przydzielone(*DSSklepOpiekun, u"SOSklepId"_s, u"SOPrzydzielony"_s)));
}

// --- static helpers on the shop links

void TDmQORUzytkownik::PowiazZeSklepem(const TQORBazaDanych& baza, int uzId, int sklepId)
{
    if (CzyJestPowiazanieZeSklepem(baza, uzId, sklepId))
        AktywujPowiazanieZeSklepem(baza, uzId, sklepId);
    else
        DodajPowiazanieZeSklepem(baza, uzId, sklepId);
}

void TDmQORUzytkownik::AktywujPowiazanieZeSklepem(const TQORBazaDanych& baza, int uzId, int sklepId)
{
    baza.ExecSQL(u"UPDATE PowiazanieSklep SET Aktywny=1,Zmiana=getDate() WHERE Id=:Uz AND SklepId=:Sklep "
                 "AND Typ=:Typ"_s,
                 {{u"Uz"_s, uzId}, {u"Sklep"_s, sklepId}, {u"Typ"_s, TypUzytkownika}});
}

void TDmQORUzytkownik::DodajPowiazanieZeSklepem(const TQORBazaDanych& baza, int uzId, int sklepId)
{
    baza.ExecSQL(u"INSERT INTO PowiazanieSklep (SklepId,Id,Typ,Aktywny,Zmiana) "
                 "VALUES (:Sklep,:Uz,:Typ,1,getDate())"_s,
                 {{u"Sklep"_s, sklepId}, {u"Uz"_s, uzId}, {u"Typ"_s, TypUzytkownika}});
}

void TDmQORUzytkownik::PodajWszystkichUzytkownikow(TMacSetOfIntegers& uzytkownicy,
                                                   const TQORBazaDanych& baza)
{
    Zbierz(baza, uzytkownicy, u"select UzId from Uzytkownik order by UzId"_s);
}

bool TDmQORUzytkownik::CzyJestPowiazanieZeSklepem(const TQORBazaDanych& baza, int uzId, int sklepId)
{
    return !baza.GetPolaczenie()
                .PierwszyWiersz(
                    u"select Id from PowiazanieSklep WHERE Id=:Uz\r\nAND SklepId=:Sklep\r\nAND Typ=:Typ\r\n"_s,
                    {{u"Uz"_s, uzId}, {u"Sklep"_s, sklepId}, {u"Typ"_s, TypUzytkownika}})
                .isEmpty();
}

void TDmQORUzytkownik::PodajUzytkownikowSklepu(TMacSetOfIntegers& uzytkownicy, int sklepId,
                                               const TQORBazaDanych& baza)
{
    TMacSetOfIntegers wszyscy;
    PodajWszystkichUzytkownikow(wszyscy, baza);
    Zbierz(
        baza, uzytkownicy,
        u"select Id\r\nfrom PowiazanieSklep\r\nwhere SklepId = :Sklep\r\nAND Aktywny=1\r\nand Typ = :Typ\r\n"
        "order by Id"_s,
        {{u"Sklep"_s, sklepId}, {u"Typ"_s, TypUzytkownika}});
    Przetnij(uzytkownicy, wszyscy);
}

void TDmQORUzytkownik::PodajSklepySieci(TMacSetOfIntegers& sklepy, TDmQORWDWykazy* /*wykazy*/,
                                        const TQORBazaDanych& baza)
{
    Zbierz(baza, sklepy, u"select SklepId from Sklep order by SklepId"_s);
}
