#include "contractors/DmQORListaKontBankowychKontr.h"

#include "config/DmQORWDWykazy.h"
#include "contractors/DmQORBank.h"
#include "contractors/DmQORKontoBankoweKontr.h"
#include "contractors/NumerKontaDoPorownania.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MParam.h"
#include "platform/qordb/QORBazaDanych.h"

#include <utility>

using namespace Qt::StringLiterals;

TDmQORListaKontBankowychKontr::TDmQORListaKontBankowychKontr(TDmQORWDWykazy* wykazy, int kontrId)
    : FWykazy(wykazy), FKontrId(kontrId)
{
}

void TDmQORListaKontBankowychKontr::Wczytaj()
{
    FWiersze.clear();
    if (FKontrId < 0)
        return;
    TKMQuery q;
    FWykazy->Baza->PowiazQuery(q);
    q.SetSQL(
        u"select k.KBKId, k.Numer, k.Nazwa, k.Typ, k.BankId, b.Nazwa as NazwaBanku, k.WalId, k.PowKBKId, "
        "k.Domyslne, k.Aktywne, k.WykazVat from KontoBankoweKontr k left join Bank b on b.BankId = k.BankId "
        "where k.KontrId = :KontrId order by k.Domyslne desc, k.KBKId"_s);
    q.ParamByName(u"KontrId"_s).SetAsInteger(FKontrId);
    q.Open();
    for (q.First(); !q.GetEof(); q.Next()) {
        TKontoBankoweKontr k;
        k.KBKId = q.FieldByName(u"KBKId"_s).GetAsInteger();
        k.Numer = q.FieldByName(u"Numer"_s).GetAsString();
        k.Nazwa = q.FieldByName(u"Nazwa"_s).GetAsString();
        k.Typ = q.FieldByName(u"Typ"_s).GetAsInteger();
        k.BankId = q.FieldByName(u"BankId"_s).GetAsId();
        k.NazwaBanku = q.FieldByName(u"NazwaBanku"_s).GetAsString();
        k.WalId = q.FieldByName(u"WalId"_s).GetAsId();
        k.PowKBKId = q.FieldByName(u"PowKBKId"_s).GetAsId();
        k.Domyslne = q.FieldByName(u"Domyslne"_s).GetAsInteger() != 0;
        k.Aktywne = q.FieldByName(u"Aktywne"_s).GetAsInteger() != 0;
        k.WykazVat = q.FieldByName(u"WykazVat"_s).GetAsInteger() != 0;
        k.AktywneZapisane = k.Aktywne;
        FWiersze << k;
    }
}

void TDmQORListaKontBankowychKontr::ZapiszZmiany(int kontrId)
{
    // In the rows' order: whichever of two rows trading the default mark comes first, the record's own
    // clearing and the other row's write leave the mark on the row that holds it in memory.
    QList<std::pair<int, int>> zapisane;
    for (int i = 0; i < FWiersze.size(); ++i) {
        const TKontoBankoweKontr& k = FWiersze[i];
        if (k.KBKId >= 0 && !k.Zmienione)
            continue;
        auto konto = TDmQORWDBase::Utworz<TDmQORKontoBankoweKontr>(nullptr, FWykazy);
        if (k.KBKId >= 0)
            konto->Wczytaj(k.KBKId);
        konto->UstawNumer(k.Numer);
        konto->UstawKontrId(kontrId);
        konto->UstawNazwe(k.Nazwa);
        konto->UstawTyp(k.Typ);
        konto->UstawDomyslne(k.Domyslne);
        konto->UstawAktywne(k.Aktywne);
        konto->UstawWykazVat(k.WykazVat);
        konto->UstawPowKBKId(k.PowKBKId);
        konto->UstawBankId(k.BankId);
        if (k.WalId >= 0)
            konto->UstawWalId(k.WalId);
        zapisane << std::pair{i, konto->Zapisz()};
    }
    // Only now, with every row written: a failed save rolls the contractor back and leaves the rows as they
    // were for another try, no row naming an id the rollback took away.
    for (const auto& [i, id] : zapisane) {
        FWiersze[i].KBKId = id;
        FWiersze[i].Zmienione = false;
        FWiersze[i].AktywneZapisane = FWiersze[i].Aktywne;
    }
    FKontrId = kontrId;
}

int TDmQORListaKontBankowychKontr::PodajDomyslneKonto() const
{
    for (int i = 0; i < FWiersze.size(); ++i)
        if (FWiersze[i].Aktywne && FWiersze[i].Domyslne)
            return i;
    return -1;
}

void TDmQORListaKontBankowychKontr::UstawDomyslnyWiersz(int wiersz)
{
    for (int i = 0; i < FWiersze.size(); ++i) {
        const bool domyslne = i == wiersz;
        if (FWiersze[i].Domyslne != domyslne) {
            FWiersze[i].Domyslne = domyslne;
            FWiersze[i].Zmienione = true;
        }
    }
}

bool TDmQORListaKontBankowychKontr::CzyNumerUnikalny(const QString& numer, int pozycja) const
{
    const QString szukany = NumerKontaDoPorownania(numer);
    int wlasnyId = -1;
    for (int i = 0; i < FWiersze.size(); ++i) {
        if (i == pozycja)
            wlasnyId = FWiersze[i].KBKId;
        else if (NumerKontaDoPorownania(FWiersze[i].Numer) == szukany)
            return false;
    }
    int kbkId = -1;
    return CzyNumerWolny(FWykazy, FKontrId, numer, &kbkId) || (kbkId >= 1 && kbkId == wlasnyId);
}

bool TDmQORListaKontBankowychKontr::CzyInneDomyslne(int pozycja) const
{
    int wlasnyId = -1;
    for (int i = 0; i < FWiersze.size(); ++i) {
        if (i == pozycja)
            wlasnyId = FWiersze[i].KBKId;
        else if (FWiersze[i].Domyslne)
            return true;
    }
    const int stored = PodajIdKontaDomyslnego(FWykazy, FKontrId);
    return stored >= 1 && stored != wlasnyId;
}

void TDmQORListaKontBankowychKontr::UsunInneDomyslne(int pozycja)
{
    for (int i = 0; i < FWiersze.size(); ++i)
        if (i != pozycja && FWiersze[i].Domyslne) {
            FWiersze[i].Domyslne = false;
            FWiersze[i].Zmienione = true;
        }
}

void TDmQORListaKontBankowychKontr::DodajWiersz(const TKontoBankoweKontr& konto)
{
    FWiersze << konto;
}

TDmQORWDBase::TModul<TDmQORKontoBankoweKontr> TDmQORListaKontBankowychKontr::UtworzKonto(int pozycja)
{
    auto konto = TDmQORWDBase::Utworz<TDmQORKontoBankoweKontr>(nullptr, FWykazy);
    konto->UstawKontrId(FKontrId);
    if (pozycja >= 0) {
        const TKontoBankoweKontr& k = FWiersze.at(pozycja);
        if (k.KBKId >= 0)
            konto->Wczytaj(k.KBKId);
        konto->UstawNumer(k.Numer);
        konto->UstawNazwe(k.Nazwa);
        konto->UstawTyp(k.Typ);
        konto->UstawDomyslne(k.Domyslne);
        konto->UstawAktywne(k.Aktywne);
        konto->UstawWykazVat(k.WykazVat);
        konto->UstawBankId(k.BankId);
        konto->UstawPowKBKId(k.PowKBKId);
        if (k.WalId >= 0)
            konto->UstawWalId(k.WalId);
    }
    konto->PozycjaNaLiscie = pozycja;
    konto->BezKontrahenta = FKontrId < 0;
    konto->OnCzyNumerUnikalny = [this](bool, const QString& numer, int p) {
        return CzyNumerUnikalny(numer, p);
    };
    konto->OnCzyInneDomyslne = [this](int p, TDmQORKontoBankoweKontr&) { return CzyInneDomyslne(p); };
    konto->OnUsunInneDomyslne = [this](int p, TDmQORKontoBankoweKontr&) { UsunInneDomyslne(p); };
    konto->OnSprawdzWykazVat = OnSprawdzWykazVat;
    return konto;
}

int TDmQORListaKontBankowychKontr::PrzepiszKonto(int pozycja, TDmQORKontoBankoweKontr& konto)
{
    if (pozycja < 0) {
        FWiersze << TKontoBankoweKontr{};
        pozycja = int(FWiersze.size()) - 1;
    }
    TKontoBankoweKontr& k = FWiersze[pozycja];
    k.Numer = konto.PodajNumer();
    k.Nazwa = konto.PodajNazwe();
    k.Typ = konto.PodajTyp();
    k.Domyslne = konto.CzyDomyslne();
    k.Aktywne = konto.CzyAktywne();
    k.WykazVat = konto.CzyWykazVat();
    k.BankId = konto.PodajBankId();
    k.NazwaBanku = k.BankId < 0 ? QString() : PodajNazweBanku(FWykazy, k.BankId);
    k.WalId = konto.PodajWalId();
    k.PowKBKId = konto.PodajPowKBKId();
    k.Zmienione = true;
    return pozycja;
}

int TDmQORListaKontBankowychKontr::PodajIdKontaDomyslnego(TDmQORWDWykazy* wykazy, int kontrId)
{
    if (kontrId < 0)
        return -1;
    TKMQuery q;
    wykazy->PodajBazeDanych()->PowiazQuery(q);
    q.SetSQL(
        u"select KBKId from KontoBankoweKontr where KontrId = :KontrId and Aktywne <> 0 and Domyslne <> 0"_s);
    q.ParamByName(u"KontrId"_s).SetAsInteger(kontrId);
    q.Open();
    return q.IsEmpty() ? -1 : q.FieldByName(u"KBKId"_s).GetAsInteger();
}

void TDmQORListaKontBankowychKontr::WyczyscDomyslne(TDmQORWDWykazy* wykazy, int kontrId)
{
    wykazy->PodajBazeDanych()->ExecSQL(
        u"update KontoBankoweKontr set Domyslne = 0 where KontrId = :KontrId"_s, {{u"KontrId"_s, kontrId}});
}

bool TDmQORListaKontBankowychKontr::CzyNumerWolny(TDmQORWDWykazy* wykazy, int kontrId, const QString& numer,
                                                  int* kbkId)
{
    if (kbkId != nullptr)
        *kbkId = -1;
    if (kontrId < 0)
        return true;
    TKMQuery q;
    wykazy->PodajBazeDanych()->PowiazQuery(q);
    q.SetSQL(u"select KBKId, Numer from KontoBankoweKontr where KontrId = :KontrId order by KBKId"_s);
    q.ParamByName(u"KontrId"_s).SetAsInteger(kontrId);
    q.Open();
    const QString szukany = NumerKontaDoPorownania(numer);
    for (q.First(); !q.GetEof(); q.Next())
        if (NumerKontaDoPorownania(q.FieldByName(u"Numer"_s).GetAsString()) == szukany) {
            if (kbkId != nullptr)
                *kbkId = q.FieldByName(u"KBKId"_s).GetAsInteger();
            return false;
        }
    return true;
}
