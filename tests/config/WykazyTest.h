#pragma once

#include "config/DmQORWDWykazy.h"
#include "tests/support/BazaTest.h"

#include "platform/korvel/xTools.h"

#include <QStringList>
#include <QVariantMap>
#include <deque>
#include <optional>
#include <vector>

// A configuration module on a fresh database of each engine, with helpers for the rows of Konfig.
// The role a database plays: head office of a chain, shop of a chain, outside any chain.
enum TRolaBazy { Centrala, Sklep, PozaSiecia };

class WykazyTest : public BazaTest
{
protected:
    using TModul = TDmQORWDBase::TModul<TDmQORWDWykazy>;

    TModul Utworz();
    // A module with its groups loaded in a database of that role (shop number 2 of a chain of 5).
    TModul UtworzWRoli(TRolaBazy rola);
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

// Answers the boxes from a queue (Yes 6, No 7; OK once it is empty), warnings taking their turn too, and keeps
// "caption|text|flags" of each.
class Odpowiedzi
{
public:
    explicit Odpowiedzi(std::deque<int> odpowiedzi = {});
    ~Odpowiedzi();
    // "caption|flags" of each box, the text left out.
    QStringList Naglowki() const;
    std::vector<QString> Pudelka;

private:
    std::deque<int> FOdpowiedzi;
    TxTools::TObslugaMsgBox FPoprzednia;
};
