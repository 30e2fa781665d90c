#pragma once

#include "config/DmQORWDWykazy.h"
#include "contractors/DmQORKontrahent.h"
#include "contractors/UslugiKontrahenta.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/support/BazaTest.h"

#include <QList>
#include <QStringList>

// A contractor test on both engines: the configuration module on the test's connection, records made on it,
// and the services put back to their defaults after each test.
class KontrahentBazaTest : public BazaTest
{
protected:
    void SetUp() override
    {
        BazaTest::SetUp();
        FWykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &Baza());
    }
    void TearDown() override
    {
        TUslugiKontrahenta::Przywroc();
        FWykazy.reset();
        BazaTest::TearDown();
    }

    TDmQORWDWykazy* Wykazy() { return FWykazy.get(); }
    TDmQORWDBase::TModul<TDmQORKontrahent> Nowy(TDmQORWDWykazy* wykazy = nullptr)
    {
        return TDmQORWDBase::Utworz<TDmQORKontrahent>(nullptr, wykazy ? wykazy : Wykazy());
    }
    int Liczba(const QString& sql, const QVariantMap& p = {})
    {
        return Otworz(sql, p)->GetFields().GetField(0)->GetAsInteger();
    }
    // The change-log actions of one contractor, in order.
    QList<int> Zmiany(int id)
    {
        QList<int> akcje;
        auto q = Otworz(QStringLiteral("select Akcja from Zmiana where Tabela = 4 and TabId = :Id order by ZmId"),
                        {{QStringLiteral("Id"), id}});
        for (q->First(); !q->GetEof(); q->Next())
            akcje << q->FieldByName(QStringLiteral("Akcja")).GetAsInteger();
        return akcje;
    }
    QString Tekst(const QString& sql, const QVariantMap& p = {})
    {
        auto q = Otworz(sql, p);
        return q->IsEmpty() ? QStringLiteral("<brak>") : q->GetFields().GetField(0)->GetAsString();
    }

private:
    TDmQORWDBase::TModul<TDmQORWDWykazy> FWykazy;
};
