#include "users/DmQORUzNaSklep.h"

#include "config/DmQORWDWykazy.h"
#include "framework/QORPrzerwanie.h"
#include "framework/QORWDError.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MConfig.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/korvel/aesTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORFunkcjeUprawnien.h"
#include "platform/qordb/QORSkrotHasla.h"

#include <QSet>
#include <QVariantList>
#include <mutex>
#include <set>
#include <utility>

using namespace Qt::StringLiterals;

namespace DmQORUzNaSklep_detail
{

constexpr int RodzajPowiazaniaMagazynu = 2000;

QVariant Id(int id)
{
    return id < 0 ? QVariant() : QVariant(id);
}

// Cashiers of the shop other than the one left out.
QString KasjerzySklepu(const QString& kolumny, int pominUzNSId)
{
    return u"select %1\r\nfrom UzNaSklep U\r\nwhere exists (select UzNSId from UprawnienieNaSklep\r\n"
           "              where UzNSId = U.UzNSId and Rodzaj = %2)\r\n%3"_s.arg(kolumny)
               .arg(Uprawnienie::ObslugaNaKasach)
               .arg(pominUzNSId >= 0 ? u"and   UzNSId <> :Pomin\r\n"_s : QString());
}

} // namespace DmQORUzNaSklep_detail

using namespace DmQORUzNaSklep_detail;

TDmQORUzNaSklep::TDmQORUzNaSklep(QObject* owner, TDmQORWDWykazy* wykazy) : TDmQORUzytkownik(owner, wykazy)
{
    TMFields& pola = Query->GetFields();
    pola.Add(u"SklepId"_s, ftInteger);
    pola.Add(u"SklepUzId"_s, ftInteger);
    pola.Add(u"UzNSId"_s, ftInteger);
    WymuszonaZmianaHasla = false;
}

int TDmQORUzNaSklep::PodajSklepId()
{
    return Pole(u"SklepId"_s).GetAsId();
}

void TDmQORUzNaSklep::UstawSklepId(int sklepId)
{
    if (sklepId < 0)
        Pole(u"SklepId"_s).SetNull();
    else
        Pole(u"SklepId"_s).SetAsInteger(sklepId);
}

int TDmQORUzNaSklep::PodajSklepUzId()
{
    return Pole(u"SklepUzId"_s).GetAsId();
}

void TDmQORUzNaSklep::UstawSklepUzId(int sklepUzId)
{
    if (sklepUzId < 0)
        Pole(u"SklepUzId"_s).SetNull();
    else
        Pole(u"SklepUzId"_s).SetAsInteger(sklepUzId);
}

QString TDmQORUzNaSklep::PodajNazwePolaId()
{
    return u"UzNSId"_s;
}

void TDmQORUzNaSklep::PrzygotujZapytanie(int id)
{
    Query->SetSQL(u"select * from UzNaSklep where UzNSId = :Id"_s);
    Query->ParamByName(u"Id"_s).SetAsInteger(id);
}

void TDmQORUzNaSklep::PoOtwarciu(bool nowy, int id)
{
    TDmQORUzytkownik::PoOtwarciu(nowy, id);
    if (nowy) {
        SklonowanyNaInnySklep = false;
        SklepDocelowy = -1;
        HasloSkrotRepliki.clear();
    }
}

void TDmQORUzNaSklep::ZapiszUprawnieniaSklepu(int id)
{
    ZapiszUprawnienia(u"UprawnienieNaSklep"_s, u"UzNSId"_s, id, false);
}

int TDmQORUzNaSklep::Dodaj()
{
    TQORBazaDanych& baza = *PodajBazeDanych();
    const QString identyfikator = PodajIdentyfikator();
    if (identyfikator.trimmed().isEmpty())
        throw EQORWDError(2831);
    if (PodajSklepId() < 0)
        throw EQORWDError(2870);
    ZnajdzUzytkownikaSklepu(Wykazy, identyfikator, PodajSklepId(), true);
    SprawdzUprawnieniaDoZapisu(false, -1);
    OdrzucZaDlugieHasloPrepaid(NoweHasloPrepaid);
    // A refused check keeps the typed passwords, so the operator mends the record and saves again; from here
    // on they are taken, and a failed statement leaves none in memory.
    const QString haslo = std::exchange(NoweHaslo, QString());
    const QString hasloPrepaid = std::exchange(NoweHasloPrepaid, QString());
    const QString skrotRepliki = std::exchange(HasloSkrotRepliki, QString());

    // The shop's own user it is linked to keeps the password it has.
    const QString skrot = !skrotRepliki.isEmpty() ? skrotRepliki
                          : haslo.isEmpty()       ? QString()
                                                  : TQORSkrotHasla::Utworz(haslo);
    if (skrot.isEmpty())
        WymuszonaZmianaHasla = true;
    const bool prepaid = !PodajIdentPrepaid().trimmed().isEmpty();
    int id = -1;
    {
        std::lock_guard<std::recursive_mutex> blokada(baza.GetBlokada());
        baza.ExecSQL(u"insert into UzNaSklep (Identyfikator, Nazwisko, Haslo, HasloSkrot, Aktywny, "
                     u"NrKasjera, KodKasjera, "
                     "Jezyk, IdentPrepaid, HasloPrepaid, SklepId, SklepUzId, Rola, RolaKasjera, Zmiana%1)\r\n"
                     "values (:Ident, :Nazwisko, '', :Skrot, :Aktywny, :NrKasjera, :KodKasjera, :Jezyk, "
                     ":IdentPrepaid, '', "
                     ":SklepId, :SklepUzId, :Rola, :RolaKasjera, getDate()%2)"_s.arg(
                         WymuszonaZmianaHasla ? u", WymusZmianeHasla"_s : QString(),
                         WymuszonaZmianaHasla ? u", getDate()"_s : QString()),
                     {{u"Ident"_s, identyfikator},
                      {u"Nazwisko"_s, PodajNazwisko()},
                      {u"Skrot"_s, skrot.isEmpty() ? QVariant() : QVariant(skrot)},
                      {u"Aktywny"_s, Pole(u"Aktywny"_s).GetAsInteger()},
                      {u"NrKasjera"_s, PodajNrKasjera()},
                      {u"KodKasjera"_s, Pole(u"KodKasjera"_s).GetAsString()},
                      {u"Jezyk"_s, Pole(u"Jezyk"_s).GetAsString()},
                      {u"IdentPrepaid"_s, PodajIdentPrepaid()},
                      {u"SklepId"_s, PodajSklepId()},
                      {u"SklepUzId"_s, Id(PodajSklepUzId())},
                      {u"Rola"_s, Pole(u"Rola"_s).GetValue()},
                      {u"RolaKasjera"_s, Pole(u"RolaKasjera"_s).GetValue()}});
        id = baza.PobierzAutoId();
    }
    if (prepaid && !hasloPrepaid.isEmpty())
        baza.ExecSQL(u"update UzNaSklep set HasloPrepaid = :Haslo where UzNSId = :Id"_s,
                     {{u"Haslo"_s, ZaszyfrujHasloPrepaid(id, hasloPrepaid)}, {u"Id"_s, id}});
    ZapiszUprawnieniaSklepu(id);
    if (WzorzecUzId <= 0) {
        ZapiszUstawieniaPaska(id);
    } else {
        KopiujUstawieniaNarzedzi(WzorzecUzId, id);
        KopiujUstawieniaPaska(WzorzecUzId, id);
        KopiujPanele(WzorzecUzId, id);
    }
    ZapiszKasy(id);
    ZapiszMagazyny(id);
    baza.RejestrujZmiane(ZmianaDodanySklep, identyfikator, TabelaZmianSklepu, id, -1, QString());
    SklepDocelowy = -1;
    return id;
}

void TDmQORUzNaSklep::Aktualizuj(int id)
{
    TQORBazaDanych& baza = *PodajBazeDanych();
    const QString identyfikator = PodajIdentyfikator();
    if (identyfikator.trimmed().isEmpty())
        throw EQORWDError(2831);
    if (PodajSklepId() < 0)
        throw EQORWDError(2870);
    TMSqlPolaczenie& polaczenie = baza.GetPolaczenie();
    if (!polaczenie
             .PierwszyWiersz(
                 u"select UzNSId from UzNaSklep where Identyfikator = :Ident\r\nand UzNSId <> :Id\r\n"
                 "and SklepId = :Sklep"_s,
                 {{u"Ident"_s, identyfikator}, {u"Id"_s, id}, {u"Sklep"_s, PodajSklepId()}})
             .isEmpty())
        throw EQORWDError(2832);
    const QVariantList zapisany = polaczenie.PierwszyWiersz(
        u"select Identyfikator, HasloPrepaid from UzNaSklep where UzNSId = :Id"_s, {{u"Id"_s, id}});
    if (zapisany.isEmpty())
        throw EQORWDError(2001);
    SprawdzUprawnieniaDoZapisu(true, id);

    // The hash does not depend on the identifier and the prepaid secret is bound to the id: both stay valid
    // as stored; passwords typed in the window are not written here.
    const bool prepaid = !PodajIdentPrepaid().trimmed().isEmpty();
    baza.ExecSQL(u"update UzNaSklep\r\n"
                 "set Identyfikator = :Ident,\r\n"
                 "    Nazwisko = :Nazwisko,\r\n"
                 "    Aktywny = :Aktywny,\r\n"
                 "    NrKasjera = :NrKasjera,\r\n"
                 "    KodKasjera = :KodKasjera,\r\n"
                 "    Jezyk = :Jezyk,\r\n"
                 "    IdentPrepaid = :IdentPrepaid,\r\n"
                 "    HasloPrepaid = :HasloPrepaid,\r\n"
                 "    SklepId = :SklepId,\r\n"
                 "    SklepUzId = :SklepUzId,\r\n"
                 "    Rola = :Rola,\r\n"
                 "    RolaKasjera = :RolaKasjera,\r\n"
                 "    Zmiana = getDate()\r\n"
                 "where UzNSId = :Id"_s,
                 {{u"Ident"_s, identyfikator},
                  {u"Nazwisko"_s, PodajNazwisko()},
                  {u"Aktywny"_s, Pole(u"Aktywny"_s).GetAsInteger()},
                  {u"NrKasjera"_s, PodajNrKasjera()},
                  {u"KodKasjera"_s, Pole(u"KodKasjera"_s).GetAsString()},
                  {u"Jezyk"_s, Pole(u"Jezyk"_s).GetAsString()},
                  {u"IdentPrepaid"_s, prepaid ? PodajIdentPrepaid() : QString()},
                  {u"HasloPrepaid"_s, prepaid ? zapisany.value(1).toString() : QString()},
                  {u"SklepId"_s, PodajSklepId()},
                  {u"SklepUzId"_s, Id(PodajSklepUzId())},
                  {u"Rola"_s, Pole(u"Rola"_s).GetValue()},
                  {u"RolaKasjera"_s, Pole(u"RolaKasjera"_s).GetValue()},
                  {u"Id"_s, id}});
    ZapiszUprawnieniaSklepu(id);

    const TMField& aktywny = Pole(u"Aktywny"_s);
    const bool bylAktywny = aktywny.GetPreviousInteger() != 0;
    const bool jestAktywny = aktywny.GetAsInteger() != 0;
    if (!bylAktywny && jestAktywny)
        baza.RejestrujZmiane(ZmianaAktywowanySklep, QString(), TabelaZmianSklepu, id, -1, QString());
    else if (bylAktywny && !jestAktywny)
        baza.RejestrujZmiane(ZmianaDezaktywowanySklep, QString(), TabelaZmianSklepu, id, -1, QString());
    ZapiszKasy(id);
    ZapiszMagazyny(id);
    ZapiszUstawieniaPaska(id);
    baza.RejestrujZmiane(ZmianaZmienionySklep, identyfikator, TabelaZmianSklepu, id, -1, QString());
    SklepDocelowy = -1;
}

// --- tills and warehouses of the record's shop, from the shop's replicas

void TDmQORUzNaSklep::WczytajKasy()
{
    if (DSKasy->GetActive())
        return;
    DSKasy->Open();
    if (PodajSklepId() < 0)
        return;
    TKMQuery q;
    PodajBazeDanych()->PowiazQuery(q);
    q.SetSQL(u"select SklepKasaId, Nazwa, Numer, Rodzaj from SklepKasa \r\nwhere Aktywny <> 0 and SklepId = "
             u":Sklep\r\n"
             "order by Numer asc"_s);
    q.ParamByName(u"Sklep"_s).SetAsInteger(PodajSklepId());
    for (q.Open(); !q.GetEof(); q.Next()) {
        DSKasy->Append();
        DSKasy->FieldByName(u"Przydzielony"_s).SetAsInteger(0);
        DSKasy->FieldByName(u"KasaId"_s).SetAsInteger(q.FieldByName(u"SklepKasaId"_s).GetAsInteger());
        DSKasy->FieldByName(u"RodzajKasy"_s).SetAsInteger(q.FieldByName(u"Rodzaj"_s).GetAsInteger());
        DSKasy->FieldByName(u"NrKasy"_s).SetAsInteger(q.FieldByName(u"Numer"_s).GetAsInteger());
        DSKasy->FieldByName(u"NazwaKasy"_s).SetAsString(q.FieldByName(u"Nazwa"_s).GetAsString());
        DSKasy->FieldByName(u"NrKasjeraDlaKasy"_s).SetAsInteger(0);
    }
    OznaczPrzydzieloneKasy();
}

void TDmQORUzNaSklep::WczytajMagazyny()
{
    if (DSMagUz->GetActive())
        return;
    const TQORBazaDanych& baza = *PodajBazeDanych();
    QSet<int> przydzielone;
    if (!CzyNowy()) {
        TKMQuery q;
        baza.PowiazQuery(q);
        q.SetSQL(
            u"select Id\r\nfrom PowiazanieUzNaSklep\r\nwhere UzNSId = :Id\r\nand   RodzajPow = :Rodzaj\r\n"
            "order by UzNSId, RodzajPow, Id"_s);
        q.ParamByName(u"Id"_s).SetAsInteger(PodajId());
        q.ParamByName(u"Rodzaj"_s).SetAsInteger(RodzajPowiazaniaMagazynu);
        for (q.Open(); !q.GetEof(); q.Next())
            przydzielone.insert(q.FieldByName(u"Id"_s).GetAsInteger());
    }
    DSMagUz->Open();
    if (PodajSklepId() < 0)
        return;
    TKMQuery q;
    baza.PowiazQuery(q);
    q.SetSQL(u"select SM.SklepMagId, SM.Nazwa from SklepMagazyn SM\r\nwhere SM.SklepId = :Sklep\r\n"
             "order by SM.SklepMagId"_s);
    q.ParamByName(u"Sklep"_s).SetAsInteger(PodajSklepId());
    for (q.Open(); !q.GetEof(); q.Next()) {
        const int magId = q.FieldByName(u"SklepMagId"_s).GetAsInteger();
        DSMagUz->Append();
        DSMagUz->FieldByName(u"MUMagId"_s).SetAsInteger(magId);
        DSMagUz->FieldByName(u"MUNumer"_s).SetNull();
        DSMagUz->FieldByName(u"MUNazwa"_s).SetAsString(q.FieldByName(u"Nazwa"_s).GetAsString());
        DSMagUz->FieldByName(u"MUPrzydzielony"_s).SetAsInteger(przydzielone.contains(magId) ? 1 : 0);
    }
}

void TDmQORUzNaSklep::KopiujUstawieniaPaska(int zUzId, int doUzId)
{
    TMConfig ustawienia;
    PodajBazeDanych()->WczytajKonfiguracjeZZasob(ustawienia, PodajZasobPaska(), zUzId);
    PodajBazeDanych()->ZapiszKonfiguracjeDoZasob(ustawienia, PodajZasobPaska(), doUzId);
}

// --- copies and links

void TDmQORUzNaSklep::KlonujUzytkownika(TDmQORUzNaSklep* zrodlo)
{
    if (!zrodlo)
        return;
    KopiujZUzytkownika(zrodlo);
    if (SklepDocelowy != zrodlo->PodajSklepId()) {
        UstawIdentyfikator(zrodlo->PodajIdentyfikator());
        UstawNazwisko(zrodlo->PodajNazwisko());
        UstawNrKasjera(zrodlo->PodajNrKasjera());
        UstawKodKasjera(zrodlo->PodajKodKasjera());
        NoweHaslo = zrodlo->NoweHaslo;
        SklonowanyNaInnySklep = true;
    }
    UstawSklepId(SklepDocelowy);
}

void TDmQORUzNaSklep::PowiazZUzytkownikiemRepliki(int sklepId, int sklepUzId)
{
    TQORBazaDanych& baza = *PodajBazeDanych();
    const QVariantList wiersz = baza.GetPolaczenie().PierwszyWiersz(
        u"select HasloSkrot, HasloPrepaid from SklepUzytkownik where SklepId = :Sklep\r\nand SklepUzId = :Uz"_s,
        {{u"Sklep"_s, sklepId}, {u"Uz"_s, sklepUzId}});
    if (wiersz.isEmpty())
        throw EQORWDError(2001);
    // The replica's password replaces whatever was typed here, an empty one included.
    HasloSkrotRepliki = wiersz.value(0).toString();
    NoweHaslo.clear();
    // The shop enciphered its user's prepaid secret for that user; one that does not decipher here is none.
    NoweHasloPrepaid.clear();
    const QString prepaid = wiersz.value(1).toString();
    if (!prepaid.isEmpty()) {
        bool ok = false;
        const QString haslo = TaesTools(u"Uzytkownik:%1"_s.arg(sklepUzId)).DecryptFromStr(prepaid, &ok);
        if (ok)
            NoweHasloPrepaid = haslo;
        else
            baza.LogujKomunikat(
                u"Nie udało się odczytać hasła prepaid użytkownika %1 sklepu %2: hasło pominięto."_s
                    .arg(sklepUzId)
                    .arg(sklepId));
    }
    UstawSklepUzId(sklepUzId);
    UstawSklepId(sklepId);
}

// --- look-ups

int TDmQORUzNaSklep::ZnajdzUzytkownikaSklepu(TDmQORWDWykazy* wykazy, const QString& identyfikator,
                                             int sklepId, bool zglaszac)
{
    const QVariantList wiersz = wykazy->PodajBazeDanych()->GetPolaczenie().PierwszyWiersz(
        u"select UzNSId from UzNaSklep where Identyfikator = :Ident and SklepId = :Sklep"_s,
        {{u"Ident"_s, identyfikator}, {u"Sklep"_s, sklepId}});
    if (wiersz.isEmpty())
        return -1;
    if (zglaszac)
        throw EQORWDError(2832);
    return wiersz.value(0).toInt();
}

bool TDmQORUzNaSklep::ZnajdzUzytkownikaRepliki(TDmQORWDWykazy* wykazy, const QString& identyfikator,
                                               int sklepId, int& sklepUzId)
{
    if (identyfikator.trimmed().isEmpty())
        return false;
    const QVariantList wiersz = wykazy->PodajBazeDanych()->GetPolaczenie().PierwszyWiersz(
        u"select SU.SklepUzId from SklepUzytkownik SU where SU.Identyfikator = :Ident and SU.SklepId = "
        u":Sklep "
        "and not exists (select U.UzNSId from UzNaSklep U where U.SklepId = SU.SklepId and U.SklepUzId = "
        "SU.SklepUzId)"_s,
        {{u"Ident"_s, identyfikator}, {u"Sklep"_s, sklepId}});
    if (wiersz.isEmpty())
        return false;
    sklepUzId = wiersz.value(0).toInt();
    return true;
}

bool TDmQORUzNaSklep::ZnajdzKasjeraSklepu(TDmQORWDWykazy* wykazy, int& uzNSId, QString& identyfikator,
                                          int pominUzNSId, const QString& warunek, const QVariant& wartosc,
                                          int sklepId, bool& aktywny, QString& nazwisko)
{
    TKMQuery q;
    wykazy->PodajBazeDanych()->PowiazQuery(q);
    q.SetSQL(KasjerzySklepu(u"UzNSId, Identyfikator, Nazwisko, Aktywny"_s, pominUzNSId) + warunek +
             u"and   SklepId = :Sklep\r\n"_s);
    if (pominUzNSId >= 0)
        q.ParamByName(u"Pomin"_s).SetAsInteger(pominUzNSId);
    q.ParamByName(u"Wartosc"_s).SetValue(wartosc);
    q.ParamByName(u"Sklep"_s).SetAsInteger(sklepId);
    return CzytajKasjerow(q, u"UzNSId"_s, uzNSId, identyfikator, nazwisko, aktywny);
}

bool TDmQORUzNaSklep::ZnajdzKasjeraWgNumeru(TDmQORWDWykazy* wykazy, int& uzNSId, QString& identyfikator,
                                            int pominUzNSId, int numer, int sklepId, bool& aktywny,
                                            QString& nazwisko)
{
    return ZnajdzKasjeraSklepu(wykazy, uzNSId, identyfikator, pominUzNSId,
                               u"and   NrKasjera = :Wartosc\r\n"_s, numer, sklepId, aktywny, nazwisko);
}

bool TDmQORUzNaSklep::ZnajdzKasjeraWgKodu(TDmQORWDWykazy* wykazy, int& uzNSId, QString& identyfikator,
                                          int pominUzNSId, const QString& kod, int sklepId, bool& aktywny,
                                          QString& nazwisko)
{
    return ZnajdzKasjeraSklepu(wykazy, uzNSId, identyfikator, pominUzNSId,
                               u"and   KodKasjera = :Wartosc\r\n"_s, kod.trimmed(), sklepId, aktywny,
                               nazwisko);
}

int TDmQORUzNaSklep::PodajWolnyNrKasjera(TDmQORWDWykazy* wykazy, int sklepId, int pominUzNSId)
{
    TKMQuery q;
    wykazy->PodajBazeDanych()->PowiazQuery(q);
    q.SetSQL(KasjerzySklepu(u"NrKasjera"_s, pominUzNSId) + u"and   SklepId = :Sklep\r\norder by UzNSId"_s);
    if (pominUzNSId >= 0)
        q.ParamByName(u"Pomin"_s).SetAsInteger(pominUzNSId);
    q.ParamByName(u"Sklep"_s).SetAsInteger(sklepId);
    std::set<int> zajete;
    for (q.Open(); !q.GetEof(); q.Next())
        zajete.insert(q.FieldByName(u"NrKasjera"_s).GetAsInteger());
    for (int numer = 1; numer <= 999; ++numer)
        if (!zajete.count(numer))
            return numer;
    // Handing out a number in use would give two cashiers of the shop one number: the caller says none is
    // free.
    return 0;
}

bool TDmQORUzNaSklep::CzyJestInnyAktywnyUzytkownik(TDmQORWDWykazy* wykazy, int uzNSId, int sklepId,
                                                   bool& administrator)
{
    administrator = false;
    const QString sklep = sklepId > 0
                              ? u" and U.SklepId = :Sklep\r\n"_s
                              : u" and U.SklepId = (select SklepId from UzNaSklep where UzNSId = :Id)\r\n"_s;
    const QString bezNiego = uzNSId > 0 ? u" and U.UzNSId <> :Id\r\n"_s : QString();
    const auto jest = [&](const QString& sql) {
        TKMQuery q;
        wykazy->PodajBazeDanych()->PowiazQuery(q);
        q.SetSQL(sql);
        if (sql.contains(u":Id"_s))
            q.ParamByName(u"Id"_s).SetAsInteger(uzNSId);
        if (sql.contains(u":Sklep"_s))
            q.ParamByName(u"Sklep"_s).SetAsInteger(sklepId);
        q.Open();
        return !q.IsEmpty();
    };
    if (jest(u"select U.UzNSId from UzNaSklep U, UprawnienieNaSklep Upr \r\n"
             " where U.UzNSId = Upr.UzNSId and Upr.Rodzaj = %1\r\n and U.Aktywny <> 0 \r\n"_s.arg(
                 Uprawnienie::AdministracjaUzytkownikow) +
             sklep + bezNiego + u"limit 1"_s)) {
        administrator = true;
        return true;
    }
    return jest(u"select U.UzNSId from UzNaSklep U \r\n where U.Aktywny <> 0 \r\n"_s + sklep + bezNiego +
                u"limit 1"_s);
}
