#pragma once

#include "config/DmQORWDWykazy.h"
#include "platform/korvel/Ustawienia.h"
#include "printing/DmQORDrukarka.h"
#include "tests/printing/DrukarkiTestowe.h"
#include "tests/support/TestDatabase.h"

#include <QSettings>
#include <gtest/gtest.h>

// The print-out module on a fresh database, with a printer list of the test's own and no stored print-out
// settings.
class DrukarkaTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (bool instalacja : {true, false}) {
            auto s = instalacja ? Ustawienia::Instalacji() : Ustawienia::Uzytkownika();
            s->remove(QStringLiteral("Wydruki"));
            s->remove(QStringLiteral("Drukarka"));
        }
        auto drukarki = std::make_unique<TDrukarkiTestowe>(
            QStringList{QStringLiteral("Biuro"), QStringLiteral(" Laser A4 "), QStringLiteral("PDF Writer")},
            0);
        Drukarki = drukarki.get();
        Zadania = drukarki->Zadania;
        TMDrukarkiSystemowe::Ustaw(std::move(drukarki));
        Wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &Db.Baza());
        Modul = TDmQORWDBase::Utworz<TDmQORDrukarka>(nullptr, Wykazy.get());
    }
    void TearDown() override
    {
        Modul.reset();
        Wykazy.reset();
        TMDrukarkiSystemowe::Ustaw(nullptr);
    }
    static void Zapisz(bool instalacja, const QString& klucz, const QVariant& wartosc)
    {
        auto s = instalacja ? Ustawienia::Instalacji() : Ustawienia::Uzytkownika();
        s->setValue(klucz, wartosc);
    }

    TestDatabase Db;
    TDmQORWDBase::TModul<TDmQORWDWykazy> Wykazy;
    TDmQORWDBase::TModul<TDmQORDrukarka> Modul;
    TDrukarkiTestowe* Drukarki = nullptr;
    std::shared_ptr<std::vector<TDrukarkiTestowe::TZadanie>> Zadania;
};
