#pragma once

#include "tests/exchange/EdiTest.h"

#include <QApplication>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

// Runs the step on the modal window of the kind as soon as it is the active modal window.
// Gives the timer, which a test deletes when the window must not come.
template <class T> QTimer* WOknie(std::function<void(T&)> krok)
{
    auto* timer = new QTimer;
    timer->setInterval(5);
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    QObject::connect(timer, &QTimer::timeout, [timer, krok, test] {
        // A window of a later test is none of this one's, whose references the step holds.
        if (::testing::UnitTest::GetInstance()->current_test_info() != test) {
            timer->stop();
            timer->deleteLater();
            return;
        }
        if (auto* okno = dynamic_cast<T*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            krok(*okno);
        }
    });
    timer->start();
    return timer;
}
