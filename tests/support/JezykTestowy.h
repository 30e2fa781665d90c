#pragma once

#include <QByteArray>
#include <QTemporaryDir>

// A language of "section<TAB>id<TAB>text" lines loaded for one test and unloaded when it goes, so that a
// failing check leaves the default texts to the tests after it.
class TJezykTestowy
{
public:
    explicit TJezykTestowy(const QByteArray& wiersze);
    ~TJezykTestowy();
    TJezykTestowy(const TJezykTestowy&) = delete;
    TJezykTestowy& operator=(const TJezykTestowy&) = delete;

    bool CzyWczytany() const { return FWczytany; }

private:
    QTemporaryDir FKatalog;
    bool FWczytany = false;
};
