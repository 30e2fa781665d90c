/*
 * Gives a document test a database with one warehouse, stored in the configuration as the default,
 * and a configuration module working on that same connection. SetUp fills the tables first and
 * loads the module's groups last, because the module sees stored parameters only through such a
 * load. Helpers then create documents on the module and read single values back with SQL. A test
 * that changes the configuration goes through the helpers that reload or rebuild the module.
 */
#pragma once

#include "config/DmQORWDWykazy.h"
#include "documents/DmQORDokument.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/support/BazaTest.h"

#include <QSettings>
#include <QVariantMap>

// A document test on both engines: the configuration module on the test's connection and a warehouse that is
// the default one.
class DokumentBazaTest : public BazaTest
{
protected:
    void SetUp() override
    {
        BazaTest::SetUp();
        // A skip raised in the base SetUp does not end this method, so it has to leave on its own
        // before it uses the connection.
        if (IsSkipped())
            return;
        Baza().ExecSQL(QStringLiteral("insert into Magazyn (Nazwa) values ('Główny')"));
        FMagazyn = Baza().PobierzAutoId();
        Baza().ZapiszWartoscKonfiguracji(QStringLiteral("Wykazy"), QStringLiteral("DomyslnyMagazyn"),
                                         QString::number(FMagazyn));
        FWykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &Baza());
        FWykazy->WczytajWszystkieGrupy();
    }
    void TearDown() override
    {
        // These two keys live in the installation settings, outside the database, so without the
        // removal a chain set up by one test would carry over into the next.
        auto ustawienia = Ustawienia::Instalacji();
        for (const char* klucz : {"Instalacja/CentralaSieci", "Instalacja/LiczbaSklepowSieci"})
            ustawienia->remove(QString::fromLatin1(klucz));
        // The module was built on the base fixture's connection, so it is released before the base
        // cleans up.
        FWykazy.reset();
        BazaTest::TearDown();
    }

    TDmQORWDWykazy* Wykazy() { return FWykazy.get(); }
    int Magazyn() const { return FMagazyn; }
    TDmQORWDBase::TModul<TDmQORDokument> Nowy(TDmQORWDWykazy* wykazy = nullptr)
    {
        return TDmQORWDBase::Utworz<TDmQORDokument>(nullptr, wykazy ? wykazy : Wykazy());
    }
    // A saved document of the type on the date.
    int Zapisany(int typ, TDateTime data = TDateTime::Today())
    {
        auto d = Nowy();
        d->UstawTypDok(typ);
        d->UstawDate(data);
        return d->Zapisz();
    }
    int Liczba(const QString& sql, const QVariantMap& p = {})
    {
        // Reads the first row without asking whether there is one, so the statement has to return
        // a row, as a count does.
        return Otworz(sql, p)->GetFields().GetField(0)->GetAsInteger();
    }
    QString Tekst(const QString& sql, const QVariantMap& p = {})
    {
        auto q = Otworz(sql, p);
        // The marker keeps "no row" apart from a row whose text is empty.
        return q->IsEmpty() ? QStringLiteral("<brak>") : q->GetFields().GetField(0)->GetAsString();
    }
    // Reloads the configuration after a stored parameter changed.
    void UstawParametr(const QString& grupa, const QString& nazwa, const QString& wartosc)
    {
        Baza().ZapiszWartoscKonfiguracji(grupa, nazwa, wartosc);
        FWykazy->WczytajWszystkieGrupy();
    }

    // The configuration of a chain of `sklepy` shops: the head office, or (numer above 0) that shop.
    void UstawSiec(bool centrala, int sklepy, int numer)
    {
        {
            auto ustawienia = Ustawienia::Instalacji();
            ustawienia->setValue(QStringLiteral("Instalacja/CentralaSieci"), centrala);
            ustawienia->setValue(QStringLiteral("Instalacja/LiczbaSklepowSieci"), sklepy);
        }
        Baza().ZapiszWartoscKonfiguracji(QStringLiteral("Firma"), QStringLiteral("NrSklepu"),
                                         QString::number(numer));
        // The old module is replaced, so a list or document built on it, and a pointer taken from
        // Wykazy(), must be let go before the call.
        FWykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &Baza());
        FWykazy->WczytajWszystkieGrupy();
    }

private:
    int FMagazyn = -1;
    TDmQORWDBase::TModul<TDmQORWDWykazy> FWykazy;
};
