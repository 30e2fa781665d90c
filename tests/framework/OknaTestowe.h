#pragma once

#include "tests/support/TestDatabase.h"

#include "platform/korvel/xTools.h"

#include <QApplication>
#include <QKeyEvent>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

// Helpers of the window tests: settings in a folder of the tests, keys sent where the user's keys go, code
// run inside a modal window's loop, and message boxes answered and recorded.
namespace OknaTestowe
{

// A key as the user presses it: to the control that has the focus in the window.
inline void Klawisz(QWidget* okno, Qt::Key klawisz, Qt::KeyboardModifiers modyfikatory = Qt::NoModifier)
{
    QWidget* cel = okno->window()->focusWidget() != nullptr ? okno->window()->focusWidget() : okno->window();
    QTest::keyClick(cel, klawisz, modyfikatory);
}

// Runs the action once a visible window of the type is on screen (inside its modal loop); the action is
// dropped when no such window shows within the time given, or when the test that asked for it ends: left
// waiting, it would act on a window of a later test, with the references of a test that is gone.
template <class T> void PodczasOkna(std::function<void(T&)> akcja, int limitMs = 10000)
{
    // Only the pending timer holds the step: a step that held itself would outlive a run that ends with the
    // timer still pending.
    auto start = QDateTime::currentMSecsSinceEpoch();
    auto krok = std::make_shared<std::function<void()>>();
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    *krok = [akcja, slaby = std::weak_ptr(krok), start, limitMs, test] {
        if (::testing::UnitTest::GetInstance()->current_test_info() != test)
            return;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* okno = dynamic_cast<T*>(w);
                okno != nullptr && okno->isVisible() && okno->windowOpacity() > 0) {
                akcja(*okno);
                return;
            }
        if (QDateTime::currentMSecsSinceEpoch() - start < limitMs)
            if (auto dalej = slaby.lock())
                QTimer::singleShot(10, [dalej] { (*dalej)(); });
    };
    QTimer::singleShot(0, [krok] { (*krok)(); });
}

// Answers every message box with the next planned answer (or the box's default once they run out) and
// keeps what was asked; the previous answerer comes back at the end.
class TOdpowiedzi
{
public:
    struct TPytanie {
        QString Tekst;
        QString Tytul;
        int Flagi;
    };
    explicit TOdpowiedzi(std::vector<int> odpowiedzi = {}) : FOdpowiedzi(std::move(odpowiedzi))
    {
        FPoprzednia =
            TxTools::UstawObslugeMsgBox([this](const QString& tekst, const QString& tytul, int flagi) {
                Pytania.push_back({tekst, tytul, flagi});
                if (FNastepna < FOdpowiedzi.size())
                    return FOdpowiedzi[FNastepna++];
                return TxTools::DomyslnaOdpowiedz(flagi);
            });
    }
    ~TOdpowiedzi() { TxTools::UstawObslugeMsgBox(FPoprzednia); }
    TOdpowiedzi(const TOdpowiedzi&) = delete;
    TOdpowiedzi& operator=(const TOdpowiedzi&) = delete;

    std::vector<TPytanie> Pytania;

private:
    std::vector<int> FOdpowiedzi;
    size_t FNastepna = 0;
    TxTools::TObslugaMsgBox FPoprzednia;
};

} // namespace OknaTestowe
