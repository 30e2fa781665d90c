/*
 * Supports currency tests by saving and reading records over the inherited connection and, on
 * request, opening a second connection after rewriting the user's stored rights. The second
 * configuration module is built on that second connection, so the fixture keeps both alive between
 * calls and releases the module first.
 */
#pragma once

#include "contractors/DmQORWaluta.h"
#include "tests/contractors/KontrahentTest.h"

#include <QVariantMap>
#include <initializer_list>
#include <memory>

// Currency tests: records on the test's connection and a second connection for a user with chosen rights.
class WalutaBazaTest : public KontrahentBazaTest
{
protected:
    void TearDown() override
    {
        FWykazyPrawa.reset();
        FPolaczenie.reset();
        KontrahentBazaTest::TearDown();
    }
    TDmQORWDBase::TModul<TDmQORWaluta> Nowa(TDmQORWDWykazy* wykazy = nullptr)
    {
        return TDmQORWDBase::Utworz<TDmQORWaluta>(nullptr, wykazy != nullptr ? wykazy : Wykazy());
    }
    int Dodaj(const QString& kod, const QString& nazwa = QString(), bool domyslna = false,
              bool aktywna = true)
    {
        auto w = Nowa();
        w->UstawKod(kod);
        // An empty name falls back to the code, so Dodaj("EUR") saves a currency also named EUR.
        w->UstawNazwa(nazwa.isEmpty() ? kod : nazwa);
        w->UstawDomyslna(domyslna);
        w->UstawAktywna(aktywna);
        return w->Zapisz();
    }
    QVariantMap Wiersz(const QString& sql, const QVariantMap& parametry = {})
    {
        auto q = Otworz(sql, parametry);
        QVariantMap m;
        // A query without rows gives an empty map, not an error.
        if (q->IsEmpty())
            return m;
        for (int i = 0; i < q->GetFields().GetCount(); ++i)
            m.insert(q->GetFields().GetField(i)->GetName(), q->GetFields().GetField(i)->GetAsString());
        return m;
    }
    // The configuration module of a new connection of the user holding exactly these of rights 1 and 42.
    TDmQORWDWykazy* ZPrawami(std::initializer_list<int> prawa)
    {
        // The delete has no user condition: rights 1 and 42 go from all users, and the listed ones
        // return to the current user.
        Baza().ExecSQL(QStringLiteral("delete from Uprawnienie where Rodzaj in (1, 42)"));
        for (int p : prawa)
            Baza().ExecSQL(QStringLiteral("insert into Uprawnienie (UzId, Rodzaj) values (:U, :R)"),
                           {{QStringLiteral("U"), Baza().GetUzId()}, {QStringLiteral("R"), p}});
        // Pointers returned by an earlier call become invalid here.
        FWykazyPrawa.reset();
        FPolaczenie = Db().NowePolaczenie();
        FWykazyPrawa = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, FPolaczenie.get());
        return FWykazyPrawa.get();
    }

private:
    std::unique_ptr<TQORBazaDanych> FPolaczenie;
    TDmQORWDBase::TModul<TDmQORWDWykazy> FWykazyPrawa;
};
