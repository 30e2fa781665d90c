#pragma once

#include "config/DmQORWDWykazy.h"
#include "tests/support/BazaTest.h"

#include "platform/korvel/xTools.h"

#include <QVariantMap>
#include <optional>
#include <vector>

// A configuration module on a fresh database of each engine, with helpers for the rows of Konfig.
class WykazyTest : public BazaTest
{
protected:
    using TModul = TDmQORWDBase::TModul<TDmQORWDWykazy>;

    TModul Utworz();
    void Zapisz(const QString& grupa, const QString& nazwa, const QString& wartosc, int blokada = 0);
    void Usun(const QString& grupa, const QString& nazwa = {});
    std::optional<QString> Odczytaj(const QString& grupa, const QString& nazwa);
};

// Installation settings of one test, removed again when it ends (the settings file is shared by the process).
class UstawieniaInstalacji
{
public:
    explicit UstawieniaInstalacji(const QVariantMap& wartosci);
    ~UstawieniaInstalacji();

private:
    QStringList FKlucze;
};

// Answers every message box of one test with its first button and keeps "caption|text|flags" of each.
class ZapisKomunikatow
{
public:
    ZapisKomunikatow();
    ~ZapisKomunikatow();
    std::vector<QString> Komunikaty;

private:
    TxTools::TObslugaMsgBox FPoprzednia;
};
