#pragma once

#include <QLocale>

// The system's decimal separator for the time of a test or a part of it: a comma (Polish) or a point
// (English); the one before comes back at its end, also when a check leaves the test early.
class TSeparatorDziesietny
{
public:
    static QLocale Przecinek() { return QLocale(QLocale::Polish, QLocale::Poland); }
    static QLocale Kropka() { return QLocale(QLocale::English, QLocale::UnitedStates); }

    explicit TSeparatorDziesietny(const QLocale& system) { QLocale::setDefault(system); }
    ~TSeparatorDziesietny() { QLocale::setDefault(FPrzed); }
    TSeparatorDziesietny(const TSeparatorDziesietny&) = delete;
    TSeparatorDziesietny& operator=(const TSeparatorDziesietny&) = delete;

private:
    const QLocale FPrzed;
};
