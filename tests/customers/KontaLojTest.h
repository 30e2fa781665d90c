/*
 * Gives the loyalty tests a configuration module on the test's connection, new or loaded account
 * records built on it, and short ways to fill and query the tables. Accounts and cards are
 * inserted by plain SQL, past the record's own rules, so a test can start from values the record
 * itself would correct. Records must be released before TearDown, as they are built on the module
 * it destroys.
 */
#pragma once

#include "config/DmQORWDWykazy.h"
#include "contractors/DmQORKontrahent.h"
#include "contractors/UslugiKontrahenta.h"
#include "customers/DmQORKontoLoj.h"
#include "customers/DmQORListaKontLoj.h"
#include "customers/RejestracjaKlientow.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/support/BazaTest.h"

#include <QDate>
#include <QDateTime>
#include <QVariant>

// Loyalty tests on both engines: the configuration module on the test's connection and the loyalty services
// installed, as the program's start-up does.
class KontaLojBazaTest : public BazaTest
{
protected:
    void SetUp() override
    {
        BazaTest::SetUp();
        if (IsSkipped())
            return;
        FWykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &Baza());
        ZarejestrujUslugiKlientow();
    }
    // Undoes SetUp backwards: the module goes before the base class closes what it was built on.
    void TearDown() override
    {
        TUslugiKontrahenta::Przywroc();
        FWykazy.reset();
        BazaTest::TearDown();
    }
    TDmQORWDWykazy* Wykazy() { return FWykazy.get(); }

    TDmQORWDBase::TModul<TDmQORKontoLoj> NoweKonto()
    {
        return TDmQORWDBase::Utworz<TDmQORKontoLoj>(nullptr, Wykazy());
    }
    TDmQORWDBase::TModul<TDmQORKontoLoj> Konto(int id)
    {
        auto konto = NoweKonto();
        konto->Wczytaj(id);
        return konto;
    }
    // Unlike accounts and cards, a contractor is stored through its own module.
    int DodajKontrahenta(const QString& nazwa)
    {
        auto k = TDmQORWDBase::Utworz<TDmQORKontrahent>(nullptr, Wykazy());
        k->UstawNazwa(nazwa);
        return k->Zapisz();
    }
    // A negative kontrId is stored as null, an account without a contractor. Being plain SQL, the
    // insert adds no entry to the changes that ZmianyTabeli lists.
    int DodajKonto(int kontrId, bool aktywne = true, int typ = 1, const QString& nazwa = QString())
    {
        Baza().ExecSQL(
            QStringLiteral(
                "insert into KontoLoj (KontrId, Aktywne, TypKonta, Nazwa) values (:K, :A, :T, :N)"),
            {{QStringLiteral("K"), kontrId < 0 ? QVariant() : QVariant(kontrId)},
             {QStringLiteral("A"), aktywne ? 1 : 0},
             {QStringLiteral("T"), typ},
             {QStringLiteral("N"), nazwa}});
        // Read straight after the insert, before another one can replace the id.
        return Baza().PobierzAutoId();
    }
    // An empty waznaDo or uniewazniono is stored as null: no end, not cancelled. The type is not
    // held to 0 to 99, so 150 is stored as it is.
    int DodajKarte(int kontoId, const QString& kod, const QVariant& waznaDo = {},
                   const QVariant& uniewazniono = {}, int typ = 0)
    {
        Baza().ExecSQL(
            QStringLiteral("insert into KartaLoj (KontoId, KodKarty, WaznaDo, Uniewazniono, TypKarty) "
                           "values (:Konto, :Kod, :Do, :U, :Typ)"),
            {{QStringLiteral("Konto"), kontoId},
             {QStringLiteral("Kod"), kod},
             {QStringLiteral("Do"), waznaDo},
             {QStringLiteral("U"), uniewazniono},
             {QStringLiteral("Typ"), typ}});
        return Baza().PobierzAutoId();
    }
    // Gives the first column of the first row. "<brak>" marks a result without rows, which a test
    // can thus tell from a row holding null.
    QVariant Wartosc(const QString& sql, const QVariantMap& p = {})
    {
        auto q = Otworz(sql, p);
        return q->IsEmpty() ? QVariant(QStringLiteral("<brak>")) : q->GetFields().GetField(0)->GetValue();
    }
    static QDateTime Dzien(int r, int m, int d, int h = 0, int min = 0)
    {
        return QDateTime(QDate(r, m, d), QTime(h, min));
    }
    static TDateTime Czas(int r, int m, int d, int h = 0, int min = 0)
    {
        return TDateTime::FromQDateTime(Dzien(r, m, d, h, min));
    }

private:
    TDmQORWDBase::TModul<TDmQORWDWykazy> FWykazy;
};
