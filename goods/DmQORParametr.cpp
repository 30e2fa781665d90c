#include "goods/DmQORParametr.h"

#include "framework/QORWDError.h"
#include "framework/ZmianyKonfiguracji.h"
#include "goods/NazwySlownikow.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORTransakcja.h"

#include <algorithm>
#include <mutex>

using namespace Qt::StringLiterals;

namespace DmQORParametr_detail
{

void DodajPola(TKMQuery& q, TKMQuery& wartosci)
{
    q.GetFields().Add(u"ParId"_s, ftInteger);
    q.GetFields().Add(u"Nazwa"_s, ftString);
    q.GetFields().Add(u"TypPar"_s, ftInteger);
    q.GetFields().Add(u"WartMin"_s, ftInteger);
    q.GetFields().Add(u"WartMax"_s, ftInteger);
    wartosci.GetFields().Add(u"Wartosc"_s, ftInteger);
    wartosci.GetFields().Add(u"Tekst"_s, ftString);
}

} // namespace DmQORParametr_detail

TDmQORParametr::TDmQORParametr(QObject* owner, TDmQORWDWykazy* wykazy)
    : TDmQORElement(owner, wykazy), QWartosci(std::make_unique<TKMQuery>())
{
    DmQORParametr_detail::DodajPola(*Query, *QWartosci);
}

TDmQORParametr::TDmQORParametr(QObject* owner, TQORBazaDanych* baza)
    : TDmQORElement(owner, baza), QWartosci(std::make_unique<TKMQuery>())
{
    DmQORParametr_detail::DodajPola(*Query, *QWartosci);
}

TDmQORParametr::~TDmQORParametr() = default;

QString TDmQORParametr::PodajNazwe()
{
    return Query->FieldByName(u"Nazwa"_s).GetAsString();
}

void TDmQORParametr::UstawNazwe(const QString& nazwa)
{
    Query->FieldByName(u"Nazwa"_s).SetAsString(nazwa.trimmed());
}

bool TDmQORParametr::CzyZakres()
{
    return Query->FieldByName(u"TypPar"_s).GetAsInteger() != 0;
}

void TDmQORParametr::UstawZakres(bool zakres)
{
    Query->FieldByName(u"TypPar"_s).SetAsInteger(zakres ? 1 : 0);
}

int TDmQORParametr::PodajWartMin()
{
    return Query->FieldByName(u"WartMin"_s).GetAsInteger();
}

int TDmQORParametr::PodajWartMax()
{
    return Query->FieldByName(u"WartMax"_s).GetAsInteger();
}

void TDmQORParametr::UstawWartMin(int wartosc)
{
    Query->FieldByName(u"WartMin"_s).SetAsInteger(wartosc);
    if (PodajWartMax() < wartosc)
        Query->FieldByName(u"WartMax"_s).SetAsInteger(wartosc);
}

void TDmQORParametr::UstawWartMax(int wartosc)
{
    Query->FieldByName(u"WartMax"_s).SetAsInteger(wartosc);
    if (PodajWartMin() > wartosc)
        Query->FieldByName(u"WartMin"_s).SetAsInteger(wartosc);
}

int TDmQORParametr::PodajLiczbeWartosci()
{
    return CzyZakres() || !QWartosci->GetActive() ? 0 : QWartosci->GetCount();
}

int TDmQORParametr::PodajWartosc(int indeks)
{
    if (indeks < 0 || indeks >= PodajLiczbeWartosci())
        return 0;
    QWartosci->SetPosition(indeks);
    return QWartosci->FieldByName(u"Wartosc"_s).GetAsInteger();
}

QString TDmQORParametr::PodajTekstWartosci(int indeks)
{
    if (indeks < 0 || indeks >= PodajLiczbeWartosci())
        return {};
    QWartosci->SetPosition(indeks);
    return QWartosci->FieldByName(u"Tekst"_s).GetAsString();
}

void TDmQORParametr::DodajWartosc(const QString& tekst)
{
    int numer = 1;
    for (int i = 0; i < PodajLiczbeWartosci(); ++i)
        numer = std::max(numer, PodajWartosc(i) + 1);
    QWartosci->Append();
    QWartosci->FieldByName(u"Wartosc"_s).SetAsInteger(numer);
    QWartosci->FieldByName(u"Tekst"_s).SetAsString(tekst.trimmed().left(40).trimmed());
}

void TDmQORParametr::PodajWartosci(TMacSetOfIntegers& wartosci)
{
    wartosci.Clear();
    for (int i = 0; i < PodajLiczbeWartosci(); ++i)
        wartosci.Add(PodajWartosc(i));
}

void TDmQORParametr::PrzygotujZapytanie(int id)
{
    Query->SetSQL(u"select * from Parametr where ParId = :Id"_s);
    Query->ParamByName(u"Id"_s).SetAsInteger(id);
}

void TDmQORParametr::PrzedZamknieciem()
{
    QWartosci->Close();
}

void TDmQORParametr::PoOtwarciu(bool nowy, int id)
{
    QWartosci->Close();
    PodajBazeDanych()->PowiazQuery(*QWartosci);
    if (nowy) {
        UstawNazwe(QString());
        UstawZakres(false);
        Query->FieldByName(u"WartMin"_s).SetAsInteger(0);
        Query->FieldByName(u"WartMax"_s).SetAsInteger(0);
    }
    QWartosci->SetCachedUpdates(true);
    QWartosci->SetSQL(u"select Wartosc, Tekst from ParWartosc where ParId = :Id order by KolejnoscListy"_s);
    QWartosci->ParamByName(u"Id"_s).SetAsInteger(id);
    QWartosci->SetOpenEmpty(nowy || CzyZakres());
    QWartosci->Open();
}

void TDmQORParametr::SprawdzNazwe(int pomijaneId)
{
    const QString nazwa = PodajNazwe().trimmed();
    if (nazwa.isEmpty())
        throw EQORWDError(2873);
    const int inny = ZnajdzIdPoNazwie(*PodajBazeDanych(),
                                      u"select ParId from Parametr where Nazwa = :Nazwa and ParId <> :Id"_s,
                                      nazwa, pomijaneId);
    if (inny >= 0)
        throw EQORWDError(2874, nullptr, QString::number(inny));
    if (!CzyZakres() && PodajLiczbeWartosci() == 0)
        throw EQORWDError(2875);
}

void TDmQORParametr::ZapiszWartosci(int id)
{
    TQORBazaDanych& baza = *PodajBazeDanych();
    baza.ExecSQL(u"delete from ParWartosc where ParId = :Id"_s, {{u"Id"_s, id}});
    for (int i = 0; i < PodajLiczbeWartosci(); ++i)
        baza.ExecSQL(u"insert into ParWartosc (ParId, Wartosc, KolejnoscListy, Tekst) "
                     "values (:Id, :Wartosc, :Kolejnosc, :Tekst)"_s,
                     {{u"Id"_s, id},
                      {u"Wartosc"_s, PodajWartosc(i)},
                      {u"Kolejnosc"_s, i + 1},
                      {u"Tekst"_s, PodajTekstWartosci(i)}});
    ZapiszCzasZmianyKategoriiIParametrow(baza);
}

int TDmQORParametr::Dodaj()
{
    SprawdzNazwe(-1);
    TQORBazaDanych& baza = *PodajBazeDanych();
    int id = -1;
    {
        std::lock_guard<std::recursive_mutex> blokada(baza.GetBlokada());
        baza.ExecSQL(u"insert into Parametr (Nazwa, TypPar, WartMin, WartMax) "
                     "values (:Nazwa, :TypPar, :WartMin, :WartMax)"_s,
                     {{u"Nazwa"_s, PodajNazwe().trimmed()},
                      {u"TypPar"_s, CzyZakres() ? 1 : 0},
                      {u"WartMin"_s, PodajWartMin()},
                      {u"WartMax"_s, PodajWartMax()}});
        id = baza.PobierzAutoId();
    }
    ZapiszWartosci(id);
    return id;
}

void TDmQORParametr::Aktualizuj(int id)
{
    SprawdzNazwe(id);
    PodajBazeDanych()->ExecSQL(u"update Parametr set Nazwa = :Nazwa, TypPar = :TypPar, WartMin = :WartMin, "
                               "WartMax = :WartMax where ParId = :Id"_s,
                               {{u"Nazwa"_s, PodajNazwe().trimmed()},
                                {u"TypPar"_s, CzyZakres() ? 1 : 0},
                                {u"WartMin"_s, PodajWartMin()},
                                {u"WartMax"_s, PodajWartMax()},
                                {u"Id"_s, id}});
    ZapiszWartosci(id);
}

void UsunParametr(TQORBazaDanych& baza, int id)
{
    TQORTransakcja transakcja(baza);
    TKMQuery q;
    baza.PowiazQuery(q);
    q.SetSQL(u"select K.KatId, K.Nazwa from KatParam KP, Kategoria K\r\n"
             "where KP.ParId = :Id and K.KatId = KP.KatId order by K.KatId limit 1"_s);
    q.ParamByName(u"Id"_s).SetAsInteger(id);
    q.Open();
    if (!q.IsEmpty())
        throw EQORWDError(2876, nullptr,
                          u'[' + q.FieldByName(u"KatId"_s).GetAsString() + u"] "_s +
                              q.FieldByName(u"Nazwa"_s).GetAsString().trimmed());
    const QVariantMap parametry{{u"Id"_s, id}};
    baza.ExecSQL(u"delete from TowWartosc where ParId = :Id"_s, parametry);
    baza.ExecSQL(u"delete from ParWartosc where ParId = :Id"_s, parametry);
    baza.ExecSQL(u"delete from Parametr where ParId = :Id"_s, parametry);
    ZapiszCzasZmianyKategoriiIParametrow(baza);
    transakcja.Zatwierdz();
}
