/*
 * Gives the contractor tests a fixture that owns a configuration module built on the test's own
 * connection and hands out contractor records made with it. SetUp builds the module, UstawSiec
 * replaces it under a chain configuration, and TearDown undoes the services and settings a test
 * may have changed. The small query helpers read stored rows back through SQL, so a test can
 * compare the database with what a record claims.
 */
#pragma once

#include "config/DmQORWDWykazy.h"
#include "contractors/DmQORKontrahent.h"
#include "contractors/UslugiKontrahenta.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/support/BazaTest.h"

#include <QList>
#include <QSettings>
#include <QStringList>
#include <initializer_list>

inline TMacSetOfIntegers Zbior(std::initializer_list<int> wartosci)
{
    TMacSetOfIntegers z;
    for (int w : wartosci)
        z.Add(w);
    return z;
}

// A contractor test on both engines: the configuration module on the test's connection, records made on it,
// and the services put back to their defaults after each test.
class KontrahentBazaTest : public BazaTest
{
protected:
    void SetUp() override
    {
        BazaTest::SetUp();
        if (IsSkipped())
            return;
        // Needs the connection that the base SetUp opened, hence the return above when the test is
        // skipped.
        FWykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &Baza());
    }
    void TearDown() override
    {
        TUslugiKontrahenta::Przywroc();
        // UstawSiec stores these two keys in the installation settings and not in the test
        // database, so they are removed here by name or the next test would start as a chain.
        auto ustawienia = Ustawienia::Instalacji();
        for (const char* klucz : {"Instalacja/CentralaSieci", "Instalacja/LiczbaSklepowSieci"})
            ustawienia->remove(QString::fromLatin1(klucz));
        // The module works on the test's connection, so it goes before the base class tears that
        // down.
        FWykazy.reset();
        BazaTest::TearDown();
    }

    TDmQORWDWykazy* Wykazy() { return FWykazy.get(); }
    // The configuration of a chain of `sklepy` shops: the head office, or (numer above 0) that shop.
    void UstawSiec(bool centrala, int sklepy, int numer)
    {
        {
            auto ustawienia = Ustawienia::Instalacji();
            ustawienia->setValue(QStringLiteral("Instalacja/CentralaSieci"), centrala);
            ustawienia->setValue(QStringLiteral("Instalacja/LiczbaSklepowSieci"), sklepy);
        }
        Baza().ZapiszWartoscKonfiguracji(QStringLiteral("Firma"), QStringLiteral("NrSklepu"), QString::number(numer));
        // Built anew after the values are stored, so parameters set earlier through Wykazy() are
        // lost; set them after this call.
        FWykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &Baza());
        FWykazy->WczytajWszystkieGrupy();
    }
    TDmQORWDBase::TModul<TDmQORKontrahent> Nowy(TDmQORWDWykazy* wykazy = nullptr)
    {
        return TDmQORWDBase::Utworz<TDmQORKontrahent>(nullptr, wykazy ? wykazy : Wykazy());
    }
    // Reads the first row without checking that there is one, so the query must return a row.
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
    // The parameter value ids (KPWId) stored for the contractor, in ascending order.
    QList<int> ZapisaneWartosciParametrow(int kontrId)
    {
        QList<int> w;
        auto q = Otworz(QStringLiteral("select KPWId from KthWartosc where KontrId = :K order by KPWId"),
                        {{QStringLiteral("K"), kontrId}});
        for (; !q->GetEof(); q->Next())
            w << q->FieldByName(QStringLiteral("KPWId")).GetAsInteger();
        return w;
    }
    QString Tekst(const QString& sql, const QVariantMap& p = {})
    {
        auto q = Otworz(sql, p);
        // A missing row gives "<brak>", which keeps it apart from a stored empty text.
        return q->IsEmpty() ? QStringLiteral("<brak>") : q->GetFields().GetField(0)->GetAsString();
    }

private:
    TDmQORWDBase::TModul<TDmQORWDWykazy> FWykazy;
};
