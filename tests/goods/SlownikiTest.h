#pragma once

#include "config/DmQORWDWykazy.h"
#include "tests/support/BazaTest.h"

#include <QString>
#include <QVariantMap>

#include <functional>

// A configuration module on a fresh database of each engine, with helpers for the rows the dictionaries
// read: goods, configuration values and counts.
class SlownikiTest : public BazaTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    TDmQORWDWykazy& Wykazy() { return *FWykazy; }
    // Writes a configuration value and reloads the configuration module's groups.
    void UstawKonfiguracje(const QString& grupa, const QString& nazwa, const QString& wartosc);
    int DodajTowar(const QString& kod, const QVariantMap& kolumny = {});
    int Liczba(const QString& sql, const QVariantMap& parametry = {});
    // The change rows of a table as "action:id:text" lines, oldest first.
    QStringList Zmiany(int tabela);
    // The code of the EQORWDError the call raises; 0 when it raises none.
    static int KodBledu(const std::function<void()>& wywolanie);

private:
    TDmQORWDBase::TModul<TDmQORWDWykazy> FWykazy;
};
