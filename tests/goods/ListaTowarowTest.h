/*
 * Fills the tables behind the goods list and builds list modules for tests to read. Asortyment and
 * Kontrahent return the new row's id, so a test can chain them: an assortment under a parent, or a
 * supplier row joining a contractor to goods. Sklep and Centrala build further configuration
 * modules over the fixture's database, and either can be given to Lista in place of the default
 * one. Kolumna reads a list back as texts; loading it first is left to the test.
 */
#pragma once

#include "config/DmQORWDWykazy.h"
#include "contractors/SlownikiKonfiguracjiKontrahentow.h"
#include "goods/DmQORListaTowarow.h"
#include "platform/korvel/DateTime.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/goods/SlownikiTest.h"

#include <QString>
#include <QStringList>

// A goods list on a fresh database of each engine, with assortments, contractors, price changes and the
// configuration of a chain's shop.
class ListaTowarowTest : public SlownikiTest
{
protected:
    void SetUp() override
    {
        SlownikiTest::SetUp();
        // A skip in the base SetUp leaves just that function, so without this check the
        // registration would still run for a skipped test.
        if (IsSkipped())
            return;
        ZarejestrujSlownikiKonfiguracjiKontrahentow();
    }

    using TLista = TDmQORWDBase::TModul<TDmQORListaTowarow>;
    TLista Lista(TDmQORWDWykazy* wykazy = nullptr)
    {
        return TDmQORWDBase::Utworz<TDmQORListaTowarow>(nullptr, false, wykazy ? wykazy : &Wykazy());
    }

    // A rodzic of 0 or more is kept as text in a TREE_PARENT row: parent 7 gives Sciezka "7". The
    // default -1 writes no such row, so the assortment has no parent.
    int Asortyment(const QString& nazwa, int rodzic = -1)
    {
        Baza().ExecSQL(QStringLiteral("insert into Asort (Nazwa) values (:N)"),
                       {{QStringLiteral("N"), nazwa}});
        // Read before the Zasob insert, so that the id is the one given to the Asort row.
        const int id = Baza().PobierzAutoId();
        if (rodzic >= 0)
            Baza().ExecSQL(
                QStringLiteral(
                    "insert into Zasob (Tabela, Id, Typ, Sciezka) values (1052, :Id, 'TREE_PARENT', :S)"),
                {{QStringLiteral("Id"), id}, {QStringLiteral("S"), QString::number(rodzic)}});
        return id;
    }

    int Kontrahent(const QString& nazwa)
    {
        Baza().ExecSQL(QStringLiteral("insert into Kontrahent (Nazwa) values (:N)"),
                       {{QStringLiteral("N"), nazwa}});
        return Baza().PobierzAutoId();
    }

    void Dostawca(int kontrId, int towId)
    {
        Baza().ExecSQL(QStringLiteral("insert into Dostawca (KontrId, TowId) values (:K, :T)"),
                       {{QStringLiteral("K"), kontrId}, {QStringLiteral("T"), towId}});
    }

    // The default time is taken anew at each call. Pass czas when a test depends on the order or
    // age of changes.
    void ZmianaCeny(int towId, int akcja, const QString& tekst, TDateTime czas = TDateTime::Now())
    {
        Baza().ExecSQL(
            QStringLiteral(
                "insert into Zmiana (Czas, Akcja, Tabela, Tekst, TabId) values (:C, :A, 9, :T, :Id)"),
            {{QStringLiteral("C"), czas.ToQDateTime()},
             {QStringLiteral("A"), akcja},
             {QStringLiteral("T"), tekst},
             {QStringLiteral("Id"), towId}});
    }

    // The configuration of shop 3 of a chain of 5.
    TDmQORWDBase::TModul<TDmQORWDWykazy> Sklep()
    {
        // The setting must be in place while the groups are loaded. It belongs to the installation
        // and not to this database, so it is removed afterwards to keep it from later modules;
        // NrSklepu stays in the configuration.
        Ustawienia::Instalacji()->setValue(QStringLiteral("Instalacja/LiczbaSklepowSieci"), 5);
        UstawKonfiguracje(QStringLiteral("Firma"), QStringLiteral("NrSklepu"), QStringLiteral("3"));
        auto sklep = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &Baza());
        sklep->WczytajWszystkieGrupy();
        Ustawienia::Instalacji()->remove(QStringLiteral("Instalacja/LiczbaSklepowSieci"));
        return sklep;
    }

    // The configuration of a chain's head office.
    TDmQORWDBase::TModul<TDmQORWDWykazy> Centrala()
    {
        Ustawienia::Instalacji()->setValue(QStringLiteral("Instalacja/CentralaSieci"), true);
        auto centrala = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &Baza());
        centrala->WczytajWszystkieGrupy();
        Ustawienia::Instalacji()->remove(QStringLiteral("Instalacja/CentralaSieci"));
        return centrala;
    }

    // Moves the list's position and leaves it on the last row. A list without rows gives an empty
    // result.
    static QStringList Kolumna(TDmQORListaTowarow& lista, const QString& kolumna)
    {
        QStringList wynik;
        for (int i = 0; i < lista.PodajIlosc(); ++i) {
            lista.UstawPozycje(i);
            wynik << lista.Query->FieldByName(kolumna).GetDisplayText();
        }
        return wynik;
    }
};
