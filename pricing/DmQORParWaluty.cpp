/*
 * Keeps the currency split of one receipt's payment in a query and replaces the stored split as a
 * whole on saving. Each load goes through Otworz, which closes the query, binds it to the database
 * and opens it with or without rows. The indexed getters share that query's single cursor: each
 * moves it to the row asked for before reading. Zapisz collects its values through the same
 * getters, so it writes the rows loaded last, under whatever receipt id it is given.
 */
#include "pricing/DmQORParWaluty.h"

#include "config/DmQORWDWykazy.h"
#include "framework/Liczby.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"
#include "platform/korvel/MParam.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QVariant>

using namespace Qt::StringLiterals;

TDmQORParWaluty::TDmQORParWaluty(QObject* owner, TDmQORWDWykazy* wykazy)
    : TDmQORWDBase(owner, wykazy), QWaluty(std::make_unique<TKMQuery>())
{
    QWaluty->SetCachedUpdates(true);
    TMFields& pola = QWaluty->GetFields();
    pola.Add(u"WalId"_s, ftInteger);
    for (const char* pole : {"WalKwota", "Kurs", "ParKwota"})
        pola.Add(QString::fromLatin1(pole), ftCurrency);
    // Opened empty at once, so the count can be asked before any load; a new receipt's split stays
    // in this state.
    OtworzPusty();
}

TDmQORParWaluty::~TDmQORParWaluty()
{
    QWaluty->Close();
}

void TDmQORParWaluty::Otworz(const QString& sql, const QVariantMap& parametry, bool pusty)
{
    QWaluty->Close();
    PodajBazeDanych()->PowiazQuery(*QWaluty);
    QWaluty->SetSQL(sql);
    for (auto it = parametry.cbegin(); it != parametry.cend(); ++it)
        QWaluty->ParamByName(it.key()).SetValue(it.value());
    // Set on every opening because the query object is reused: the true left by OtworzPusty would
    // otherwise still hold for the next real load.
    QWaluty->SetOpenEmpty(pusty);
    QWaluty->Open();
}

void TDmQORParWaluty::OtworzPusty()
{
    Otworz(QString(), {}, true);
}

void TDmQORParWaluty::Wczytaj(int parId)
{
    Otworz(u"select * from ParWaluta\r\nwhere ParId = :Id\r\norder by WalId asc"_s, {{u"Id"_s, parId}},
           false);
}

void TDmQORParWaluty::WczytajKopieSklepu(int sklepId, int sklepParId)
{
    // A shop's copy is found by the shop and its receipt id together; the id alone does not select
    // it.
    Otworz(u"select * from SklepParWaluta\r\nwhere SklepId = :Sklep\r\nand   SklepParId = :Id\r\n"
           "order by SklepId asc, SklepWalId asc"_s,
           {{u"Sklep"_s, sklepId}, {u"Id"_s, sklepParId}}, false);
}

void TDmQORParWaluty::Zapisz(int parId)
{
    const TQORBazaDanych& baza = *PodajBazeDanych();
    // The old rows go first, so a currency no longer in the split does not stay behind. With no
    // rows in the query, the receipt ends up with no split.
    baza.ExecSQL(u"delete from ParWaluta where ParId = :Id"_s, {{u"Id"_s, parId}});
    for (int i = 0; i < PodajLiczbeWalut(); ++i)
        baza.ExecSQL(u"insert into ParWaluta (ParId, WalId, WalKwota, Kurs, ParKwota)\r\n"
                     "values (:ParId, :WalId, :WalKwota, :Kurs, :ParKwota)"_s,
                     {{u"ParId"_s, parId},
                      {u"WalId"_s, PodajWalId(i)},
                      {u"WalKwota"_s, QVariant::fromValue(PodajWalKwota(i))},
                      {u"Kurs"_s, QVariant::fromValue(PodajKurs(i))},
                      {u"ParKwota"_s, QVariant::fromValue(PodajParKwota(i))}});
}

int TDmQORParWaluty::PodajLiczbeWalut()
{
    return QWaluty->GetCount();
}

int TDmQORParWaluty::PodajWalId(int i)
{
    // The index runs from 0 to PodajLiczbeWalut() - 1. The cursor stays on this row afterwards.
    QWaluty->SetPosition(i);
    return QWaluty->FieldByName(u"WalId"_s).GetAsInteger();
}

Currency TDmQORParWaluty::PodajWalKwota(int i)
{
    QWaluty->SetPosition(i);
    return PobierzKwoteZPola(QWaluty->FieldByName(u"WalKwota"_s), 2);
}

Currency TDmQORParWaluty::PodajKurs(int i)
{
    QWaluty->SetPosition(i);
    return PobierzKursZPola(QWaluty->FieldByName(u"Kurs"_s));
}

Currency TDmQORParWaluty::PodajParKwota(int i)
{
    QWaluty->SetPosition(i);
    return PobierzKwoteZPola(QWaluty->FieldByName(u"ParKwota"_s), 2);
}
