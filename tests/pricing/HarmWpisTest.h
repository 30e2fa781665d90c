#pragma once

#include "config/DmQORWDWykazy.h"
#include "framework/DmQORWDBase.h"
#include "platform/korvel/DateTime.h"
#include "pricing/DmQORHarmWpis.h"
#include "tests/support/BazaTest.h"

#include <QString>
#include <QVariant>
#include <utility>

class TQORListaSterownikow;

// A database with goods, shops and the configuration module, on which schedule entries are made.
class HarmWpisTest : public BazaTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The configuration module again, after the role or a parameter changed; records made before keep theirs.
    // With drivers (the program's built-in ones), EDI imports can run.
    TDmQORWDWykazy& Wykazy(bool centrala = false, int numerSklepu = 0,
                           TQORListaSterownikow* sterowniki = nullptr);
    TDmQORWDBase::TModul<TDmQORHarmWpis> Wpis();
    int Towar(const QString& nazwa, int stawka = 2300, double cenaDet = 10, double cenaEw = 6);
    void Sklep(int id);
    // A shop that is also a contractor, as the shop lists read them.
    void SklepKontrahent(int id);
    int ZapiszNowy(int typ, TDateTime od, TDateTime do_, const QString& nazwa = QString());
    // A purchase promotion and a sale promotion, each with a line of the goods "Kawa", linked by one Polityka
    // row, both in the given state: the ids of the purchase and the sale entry.
    std::pair<int, int> Para(int stan = 0);
    QVariant Wartosc(const QString& sql, const QVariantMap& parametry = {});
    int Liczba(const QString& sql, const QVariantMap& parametry = {});
    qint64 Polecenia();

    static TDateTime Chwila(int rok, int miesiac, int dzien, int godzina, int minuta, int sekunda = 0);

    TDmQORWDBase::TModul<TDmQORWDWykazy> FWykazy;
};
