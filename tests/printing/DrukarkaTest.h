#pragma once

#include "config/DmQORWDWykazy.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/Ustawienia.h"
#include "printing/DmQORDrukarka.h"
#include "printing/ui/UslugiWydrukow.h"
#include "tests/printing/DrukarkiTestowe.h"
#include "tests/support/TestDatabase.h"

#include "framework/Postep.h"
#include "framework/QORPrzerwanie.h"

#include <QDir>
#include <QMutex>
#include <QSettings>
#include <gtest/gtest.h>

// The progress of the tests: texts kept, a stop asked at once or once the third line has said a given text.
class TPostepTestowy : public TPostep
{
public:
    void UstawTekst1(const QString& t) override { Zapisz(Teksty1, t); }
    void UstawTekst2(const QString& t) override { Zapisz(Teksty2, t); }
    void UstawTekst3(const QString& t) override { Zapisz(Teksty3, t); }
    void UstawProcent(int) override {}
    bool CzyPrzerwac() override
    {
        QMutexLocker l(&Blokada);
        return Zatrzymaj || (!StopPo.isEmpty() && Teksty3.contains(StopPo));
    }
    void WykonajWWatkuOkna(const std::function<void()>& kod) override { kod(); }
    void Zapisz(QStringList& gdzie, const QString& t)
    {
        QMutexLocker l(&Blokada);
        if (gdzie.isEmpty() || gdzie.last() != t)
            gdzie << t;
    }
    QMutex Blokada;
    QStringList Teksty1, Teksty2, Teksty3;
    QString StopPo;
    bool Zatrzymaj = false;
};

// Runs operations in the calling thread with the given progress; a stop ends the run as the window does.
inline void UstawPostepTestowy(std::shared_ptr<TPostepTestowy> postep)
{
    UstawWykonawcePostepu(
        [postep](TDmQORWDWykazy*, bool, const QList<QPixmap>*, const TOperacjaZPostepem& op) {
            try {
                op(*postep);
            } catch (const EQORPrzerwanie&) {
                return false;
            }
            return true;
        });
}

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
    // The print services registered, the templates of the source tree, and a company without a flat number.
    void UstawFirmeISzablony()
    {
        ZarejestrujUslugiWydrukow();
        Ustawienia::Instalacji()->setValue(
            QStringLiteral("Instalacja/Binaria"),
            QDir(QStringLiteral(TRELVO_TEST_DATA "/../../printing")).absolutePath());
        const std::pair<int, const char*> firma[] = {{384, "Sklep"},   {385, "Pod Lipą"}, {386, "Długa"},
                                                     {392, "7"},       {393, ""},         {387, "00-950"},
                                                     {388, "Warszawa"}};
        for (const auto& [numer, tekst] : firma)
            Wykazy->PodajParametr(numer)->SetAsString(QString::fromUtf8(tekst));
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
