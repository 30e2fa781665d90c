/*
 * Lets tests of group changes run without a user by replacing three global hooks in SetUp and
 * emptying them in TearDown. The hooks work on the fixture's fields: a test sets Odpowiedzi,
 * Postep or the password flags before a run and reads Komunikaty and Weryfikacje after it.
 */
#pragma once

#include "framework/Postep.h"
#include "framework/QORPrzerwanie.h"
#include "goods/DmQORListaTowarow.h"
#include "goods/GrupyGTU.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/goods/ListaTowarowTest.h"
#include "tests/goods/ZapisPostepu.h"

#include <QString>
#include <QStringList>
#include <stdexcept>
#include <vector>

// The goods group changes headless on both engines: message boxes answered from a list (Yes once it runs out)
// and recorded, every progress step run in the test's thread with a recording progress that stops when told,
// and a service password that is accepted, refused or raises.
struct KomunikatZmiany {
    QString Tekst, Tytul;
    int Flagi;
};

class GrupowaZmianaTest : public ListaTowarowTest
{
protected:
    void SetUp() override
    {
        ListaTowarowTest::SetUp();
        // gtest calls TearDown after a skip too, which then empties hooks that were not set here.
        if (IsSkipped())
            return;
        TxTools::UstawObslugeMsgBox([this](const QString& tekst, const QString& tytul, int flagi) {
            Komunikaty.push_back({tekst, tytul, flagi});
            // Answers are used up from the front: {7} says No to the first box and Yes to the ones
            // after it.
            const int odpowiedz = Odpowiedzi.empty() ? 6 : Odpowiedzi.front();
            if (!Odpowiedzi.empty())
                Odpowiedzi.erase(Odpowiedzi.begin());
            return odpowiedz;
        });
        UstawWykonawcePostepu(
            [this](TDmQORWDWykazy*, bool, const QList<QPixmap>*, const TOperacjaZPostepem& op) {
                // Only an interruption becomes false; other exceptions pass through to the caller.
                try {
                    op(Postep);
                } catch (const EQORPrzerwanie&) {
                    return false;
                }
                return true;
            });
        TDmQORListaTowarow::UstawWeryfikacjeHasla([this](TQORBazaDanych&, int rodzaj, bool) {
            // Counted before anything is thrown, so this is the number of attempts, refused ones
            // included. HasloRzuca is looked at first and wins over HasloPrzyjete.
            ++Weryfikacje;
            EXPECT_EQ(rodzaj, 3);
            if (HasloRzuca)
                throw std::runtime_error("Błędne hasło");
            if (!HasloPrzyjete)
                throw EQORPrzerwanie();
        });
    }
    void TearDown() override
    {
        // The hooks hold a pointer to this fixture, so they must be gone before it is destroyed.
        TxTools::UstawObslugeMsgBox({});
        UstawWykonawcePostepu({});
        TDmQORListaTowarow::UstawWeryfikacjeHasla({});
        UstawPokazText({});
        ListaTowarowTest::TearDown();
    }

    // Goods 1..n with the column given.
    void Towary(int n, const QString& kolumna = QStringLiteral("GrupaGTU"),
                const QVariant& wartosc = QVariant())
    {
        // SQL cannot bind a column name, so it goes in through arg, while the value is bound.
        // Towary(3) gives the codes T1, T2 and T3.
        Baza().ExecSQL(
            QStringLiteral("insert into Towar (Kod, %1) "
                           "with recursive n(i) as (select 1 union all select i + 1 from n where i < :N) "
                           "select 'T' || i, :W from n")
                .arg(kolumna),
            {{QStringLiteral("N"), n}, {QStringLiteral("W"), wartosc}});
    }
    // The second argument is a count and not the last id: Zbior(51, 100) holds 51 to 150.
    static TMacSetOfIntegers Zbior(int od, int ile)
    {
        TMacSetOfIntegers z;
        for (int i = od; i < od + ile; ++i)
            z.Add(i);
        return z;
    }
    QStringList Teksty()
    {
        QStringList t;
        for (const KomunikatZmiany& k : Komunikaty)
            t << k.Tekst;
        return t;
    }

    ZapisPostepu Postep;
    std::vector<KomunikatZmiany> Komunikaty;
    std::vector<int> Odpowiedzi;
    int Weryfikacje = 0;
    bool HasloPrzyjete = true;
    bool HasloRzuca = false;
};
