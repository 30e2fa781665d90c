#pragma once

#include "exchange/DmQORInwentaryzator.h"
#include "exchange/SterownikEdiStd.h"
#include "framework/Postep.h"
#include "goods/DmQORListaKodowWazonych.h"
#include "goods/DmQORTowar.h"
#include "tests/exchange/EdiTest.h"

#include <QStringList>

// A collector driver the tests steer: reading copies the fixture into the module's file (or fails, with or
// without a message), zeroing is counted.
class FalszywyKolektor : public TQORSterownik
{
public:
    FalszywyKolektor();
    int PodajRodzaj() const override { return 3; }
    QStringList* PodajKomunikaty(const void* modul) override { return &Komunikaty[modul]; }

    std::map<const void*, QStringList> Komunikaty;
    QString Plik;
    bool Sukces = true;
    QStringList KomunikatyOdczytu;
    int Zerowania = 0;

private:
    QObject FWlasciciel;
};

// The configuration module with the collector and the standard converter on its driver list, the collector
// module on it with the fake driver chosen, and goods of the fixture.
class InwentaryzatorTest : public EdiTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    TDmQORInwentaryzator& Inw() { return *FInw; }
    // Lines written into the module's import file, CR LF after each.
    void PlikImportu(const QStringList& linie);
    // Analyses the import file into `DSImport`.
    void Analizuj();
    // The whole adding, with the callbacks recorded as "goods id:quantity".
    QStringList Dodaj();
    int SzablonWazony(int prefix, int stala, int precyzja, bool wartosc);
    void UstawCene(int towId, double cenaDet, int stawka);

    FalszywyKolektor Kolektor;
    TSterownikEdiStd Std;
    TDmQORWDBase::TModul<TDmQORInwentaryzator> FInw;
    TDmQORWDBase::TModul<TDmQORListaKodowWazonych> Kody;
    TDmQORWDBase::TModul<TDmQORTowar> TowarRob;
    QStringList Wywolania;
};

// A progress that never stops and keeps nothing.
class CichyPostep : public TPostep
{
public:
    void UstawTekst1(const QString&) override {}
    void UstawTekst2(const QString& t) override { Teksty2 << t; }
    void UstawTekst3(const QString&) override {}
    void UstawProcent(int) override {}
    bool CzyPrzerwac() override { return false; }
    void WykonajWWatkuOkna(const std::function<void()>& kod) override { kod(); }
    QStringList Teksty2;
};

// A quantity as the tests compare it: no trailing zeros.
inline QString Liczba(Currency c)
{
    QString t = c.ToString(4);
    while (t.contains(u'.') && (t.endsWith(u'0') || t.endsWith(u'.')))
        t.chop(1);
    return t;
}
