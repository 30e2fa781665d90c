/*
 * Base for tests that drive the goods card. Set-up swaps the message box handler for one that
 * records and answers, and tear-down puts the earlier one back before the base fixture goes.
 */
#pragma once

#include "goods/ui/FmQORFormularzTowaru.h"
#include "goods/ui/UslugiKartyTowaru.h"
#include "platform/korvel/xTools.h"
#include "tests/goods/TowarTest.h"

#include <QList>
#include <QStringList>
#include <memory>

// The goods card offscreen on the goods record of TowarTest; message boxes are answered from a queue (No
// when it is empty) and kept as "caption: text".
class KartaTowaruTest : public TowarTest
{
protected:
    static constexpr int Tak = 6;
    static constexpr int Nie = 7;

    void SetUp() override
    {
        TowarTest::SetUp();
        if (IsSkipped())
            return;
        FPoprzednia = TxTools::UstawObslugeMsgBox([this](const QString& tekst, const QString& tytul, int) {
            Komunikaty << tytul + u": "_s + tekst;
            return Odpowiedzi.isEmpty() ? Nie : Odpowiedzi.takeFirst();
        });
    }
    void TearDown() override
    {
        // The installed handler captures this fixture, so it must not outlive it.
        TxTools::UstawObslugeMsgBox(FPoprzednia);
        TUslugiKartyTowaru::Przywroc();
        TowarTest::TearDown();
    }
    std::unique_ptr<TFmQORFormularzTowaru> Karta()
    {
        // The card comes back with its settings loaded and its controls adjusted, ready for use.
        auto k = std::make_unique<TFmQORFormularzTowaru>(nullptr, &T());
        k->WczytajUstawienia();
        k->DostosujWszystkieKontrolki();
        return k;
    }
    template <class W = QWidget> static W* K(QWidget& k, const char* nazwa)
    {
        // A missing widget only records a failure and returns null, so the caller must not rely on
        // the result.
        W* w = k.findChild<W*>(QString::fromLatin1(nazwa));
        EXPECT_NE(w, nullptr) << nazwa;
        return w;
    }

    QStringList Komunikaty;
    QList<int> Odpowiedzi;

private:
    TxTools::TObslugaMsgBox FPoprzednia;
};
