/*
 * Holds a document's amounts per currency in one query, loaded from the document, from a shop's
 * copy or opened empty. Rows are addressed by position, and each getter first moves the shared
 * cursor to the row asked for. Saving goes through the same getters, so the amounts are stored as
 * they are read, at two decimals.
 */
#include "documents/DmQORDokWaluty.h"

#include "config/DmQORWDWykazy.h"
#include "documents/WartosciSql.h"
#include "framework/Liczby.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"
#include "platform/korvel/MParam.h"
#include "platform/qordb/QORBazaDanych.h"

using namespace Qt::StringLiterals;

TDmQORDokWaluty::TDmQORDokWaluty(QObject* owner, TDmQORWDWykazy* wykazy)
    : TDmQORWDBase(owner, wykazy), QWaluty(std::make_unique<TKMQuery>())
{
    // Declared ahead of OtworzPuste, so that an empty set still has the columns the getters ask
    // for by name.
    QWaluty->GetFields().Add(u"WalId"_s, ftInteger);
    QWaluty->GetFields().Add(u"WalKwota"_s, ftCurrency);
    QWaluty->GetFields().Add(u"Kurs"_s, ftCurrency);
    QWaluty->GetFields().Add(u"DokKwota"_s, ftCurrency);
    OtworzPuste();
}

TDmQORDokWaluty::~TDmQORDokWaluty()
{
    QWaluty->Close();
}

void TDmQORDokWaluty::Otworz(const QString& sql, const QVariantMap& parametry, bool pusty)
{
    OtworzZapytanie(*PodajBazeDanych(), *QWaluty, sql, parametry, pusty);
}

void TDmQORDokWaluty::Wczytaj(int dokId)
{
    Otworz(u"select * from DokWaluta\r\nwhere DokId = :Dok\r\norder by WalId asc"_s, {{u"Dok"_s, dokId}},
           false);
}

void TDmQORDokWaluty::WczytajKopieSklepu(int sklepId, int sklepDokId)
{
    // The subquery supplies WalId from the shop's own currency number, so the getters work on a
    // shop's copy unchanged. The rows are ordered by the shop's number, so their order can differ
    // from that of Wczytaj.
    Otworz(
        u"select SDW.*, (select WalId from SklepWaluta SW where SW.SklepId = SDW.SklepId and SW.SklepWalId = "
        "SDW.SklepWalId) as WalId from SklepDokWaluta SDW\r\n"
        "where SDW.SklepId = :Sklep\r\n"
        "and   SDW.SklepDokId = :Dok\r\n"
        "order by SDW.SklepId asc, SDW.SklepWalId asc"_s,
        {{u"Sklep"_s, sklepId}, {u"Dok"_s, sklepDokId}}, false);
}

void TDmQORDokWaluty::OtworzPuste()
{
    Otworz({}, {}, true);
}

int TDmQORDokWaluty::PodajLiczbeWalut()
{
    return QWaluty->GetCount();
}

int TDmQORDokWaluty::PodajWalId(int indeks)
{
    // The caller keeps indeks from 0 to PodajLiczbeWalut() - 1. The move stays in effect after the
    // return, so code that walks QWaluty itself must not rely on its position across a getter
    // call.
    QWaluty->SetPosition(indeks);
    return QWaluty->FieldByName(u"WalId"_s).GetAsId();
}

Currency TDmQORDokWaluty::PodajWalKwote(int indeks)
{
    QWaluty->SetPosition(indeks);
    return PobierzKwoteZPola(QWaluty->FieldByName(u"WalKwota"_s), 2);
}

Currency TDmQORDokWaluty::PodajKurs(int indeks)
{
    QWaluty->SetPosition(indeks);
    // The rate is read by the rate helper and not by the amount helper with its two decimals,
    // which would turn 4.2567 into 4.26.
    return PobierzKursZPola(QWaluty->FieldByName(u"Kurs"_s));
}

Currency TDmQORDokWaluty::PodajDokKwote(int indeks)
{
    QWaluty->SetPosition(indeks);
    return PobierzKwoteZPola(QWaluty->FieldByName(u"DokKwota"_s), 2);
}

void TDmQORDokWaluty::Zapisz(int dokId, bool nowy)
{
    TQORBazaDanych& baza = *PodajBazeDanych();
    const int n = PodajLiczbeWalut();
    // For a document already stored, its previous rows are removed before the current ones go in;
    // a new one has none to remove.
    if (!nowy)
        baza.ExecSQL(u"delete from DokWaluta where DokId = :Dok"_s, {{u"Dok"_s, dokId}});
    // Every loaded row is written, also when two share a currency, as there is no index of first
    // rows here. With no rows loaded, a save of an existing document just clears its old ones.
    for (int i = 0; i < n; ++i)
        baza.ExecSQL(u"insert into DokWaluta (DokId, WalId, WalKwota, Kurs, DokKwota)\r\n"
                     "values (:Dok, :Wal, :WalKwota, :Kurs, :DokKwota)"_s,
                     {{u"Dok"_s, dokId},
                      {u"Wal"_s, IdDoBazy(PodajWalId(i))},
                      {u"WalKwota"_s, KwotaDoBazy(PodajWalKwote(i))},
                      {u"Kurs"_s, KwotaDoBazy(PodajKurs(i))},
                      {u"DokKwota"_s, KwotaDoBazy(PodajDokKwote(i))}});
}
