#include "documents/DmQORListaDokumentowRozliczanych.h"

#include "config/DmQORWDWykazy.h"
#include "documents/DokWBufPowiazania.h"
#include "documents/WartosciSql.h"
#include "framework/Liczby.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"
#include "platform/korvel/MParam.h"
#include "platform/qordb/QORBazaDanych.h"

using namespace Qt::StringLiterals;

TDmQORListaDokumentowRozliczanych::TDmQORListaDokumentowRozliczanych(QObject* owner, TDmQORWDWykazy* wykazy)
    : TDmQORListaDokumentowBase(owner, wykazy)
{
    Query->GetFields().Add(u"Kolejnosc"_s, ftInteger);
    Query->GetFields().Add(u"Rozliczenie"_s, ftCurrency);
    Query->GetFields().Add(u"RozliczeniePodatku"_s, ftCurrency);
}

void TDmQORListaDokumentowRozliczanych::UtworzZapytanie()
{
    Query->SetSQL(
        u"select "_s + KolumnyDokumentu() +
        u", R.Kolejnosc, R.Rozliczenie, coalesce(R.RozliczeniePodatku, 0.0) as RozliczeniePodatku\r\n"
        "from Rozlicza R, Dok D\r\nwhere R.DokId = :Dok\r\nand   D.DokId = R.RozliczanyDokId\r\n"
        "order by R.Kolejnosc"_s);
    Query->ParamByName(u"Dok"_s).SetAsInteger(IdDokumentu());
}

void TDmQORListaDokumentowRozliczanych::DodajRozliczenie(int rozliczanyDokId, Currency rozliczenie,
                                                         Currency rozliczeniePodatku)
{
    Query->Append();
    Query->FieldByName(u"DokId"_s).SetAsInteger(rozliczanyDokId);
    Query->FieldByName(u"Rozliczenie"_s).SetAsCurrency(rozliczenie);
    Query->FieldByName(u"RozliczeniePodatku"_s).SetAsCurrency(rozliczeniePodatku);
}

void TDmQORListaDokumentowRozliczanych::WczytajZBufora(const TQORDokWBufPowiazania& bufor)
{
    Wczytaj();
    int od = -1;
    int do_ = -1;
    if (!bufor.PodajZakresDokumentu(4, od, do_))
        return;
    for (int i = od; i <= do_; ++i) {
        if (bufor.PodajIdPowiazania(i) < 0)
            continue;
        const QStringList pola = bufor.PodajParam(i).split(u';');
        auto kwota = [&](int n) {
            return n < pola.size() ? Currency::FromString(pola[n].trimmed()).value_or(Currency())
                                   : Currency();
        };
        DodajRozliczenie(bufor.PodajIdPowiazania(i), kwota(0), kwota(1));
    }
}

void TDmQORListaDokumentowRozliczanych::Zapisz(int dokId, bool aktywny, bool nowy, bool zmienionyNaglowek,
                                               bool zapisanyAktywny)
{
    TQORBazaDanych& baza = *PodajBazeDanych();
    struct TWiersz {
        int Id;
        Currency Kwota;
        Currency Podatek;
    };
    QList<TWiersz> wiersze;
    bool samZera = true;
    for (Query->First(); !Query->GetEof(); Query->Next()) {
        const TWiersz w{Query->FieldByName(u"DokId"_s).GetAsInteger(),
                        PobierzKwoteZPola(Query->FieldByName(u"Rozliczenie"_s), 4),
                        PobierzKwoteZPola(Query->FieldByName(u"RozliczeniePodatku"_s), 4)};
        samZera = samZera && w.Kwota.IsZero() && w.Podatek.IsZero();
        wiersze.append(w);
    }
    if (nowy && (wiersze.isEmpty() || samZera))
        return;
    if (!nowy && !zmienionyNaglowek && aktywny == zapisanyAktywny) {
        TKMQuery q;
        baza.PowiazQuery(q);
        q.SetSQL(u"select Kolejnosc, RozliczanyDokId, Rozliczenie, coalesce(RozliczeniePodatku, 0.0) as "
                 "RozliczeniePodatku from Rozlicza where DokId = :Dok order by DokId, Kolejnosc"_s);
        q.ParamByName(u"Dok"_s).SetAsInteger(dokId);
        q.Open();
        bool zgodne = q.GetCount() == wiersze.size();
        int i = 0;
        for (q.First(); zgodne && !q.GetEof(); q.Next(), ++i)
            zgodne =
                q.FieldByName(u"RozliczanyDokId"_s).GetAsInteger() == wiersze[i].Id &&
                PorownajLiczby(2, q.FieldByName(u"Rozliczenie"_s).GetAsCurrency(), wiersze[i].Kwota) == 0 &&
                PorownajLiczby(2, q.FieldByName(u"RozliczeniePodatku"_s).GetAsCurrency(),
                               wiersze[i].Podatek) == 0;
        if (zgodne)
            return;
    }
    if (!nowy)
        baza.ExecSQL(u"delete from Rozlicza where DokId = :Dok"_s, {{u"Dok"_s, dokId}});
    for (int i = 0; i < wiersze.size(); ++i)
        baza.ExecSQL(
            u"insert into Rozlicza (DokId, Kolejnosc, RozliczanyDokId, Rozliczenie, RozliczeniePodatku)"
            " values (:Dok, :Kolejnosc, :Rozliczany, :Kwota, :Podatek)"_s,
            {{u"Dok"_s, dokId},
             {u"Kolejnosc"_s, i + 1},
             {u"Rozliczany"_s, wiersze[i].Id},
             {u"Kwota"_s, KwotaDoBazy(wiersze[i].Kwota)},
             {u"Podatek"_s, KwotaDoBazy(wiersze[i].Podatek)}});
}
