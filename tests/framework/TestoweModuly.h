#pragma once

#include "framework/DmQORElement.h"
#include "framework/DmQORListaElementow.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestDatabase.h"

#include <QString>

class TKMQuery;

// Small record and list modules over a table of units made for the tests ("TestJm"), with shop copies in
// "TestJmKopia": enough of a real record to drive the bases through every step.
namespace TestoweModuly
{

void UtworzTabele(TQORBazaDanych& baza, TSilnikBazy silnik);
int LiczbaWierszy(TQORBazaDanych& baza, const QString& sql);
QString NazwaJednostki(TQORBazaDanych& baza, int id);

// A fresh database on each engine with the tables of units.
class BazaZJednostkami : public BazaTest
{
protected:
    void SetUp() override;
};

class TDmTestJm : public TDmQORElement
{
public:
    TDmTestJm(QObject* owner, TQORBazaDanych* baza);

    QString PodajNazwePolaId() override { return QStringLiteral("JMId"); }
    void PrzygotujZapytanie(int id) override;
    void PoOtwarciu(bool nowy, int id) override;
    int Dodaj() override;
    void Aktualizuj(int id) override;
    void PrzygotujZapytanieKopiiSklepu() override;

    QString PodajNazwe();
    void UstawNazwe(const QString& nazwa);

    // A name that the database refuses after the row was written, so a save fails half way.
    static inline const QString NazwaBledna = QStringLiteral("BŁĄD");
    int IleAktualizacji = 0;
};

// The same record kind without shop copies.
class TDmTestJmBezKopii : public TDmTestJm
{
public:
    using TDmTestJm::TDmTestJm;
    void PrzygotujZapytanieKopiiSklepu() override { TDmQORElement::PrzygotujZapytanieKopiiSklepu(); }
};

class TDmTestListaJm : public TDmQORListaElementow
{
public:
    TDmTestListaJm(QObject* owner, TQORBazaDanych* baza);

    void SpiszDostepnePola(int& rodzajFiltru, TQORPolaFiltrowane& tekstowe,
                           TQORPolaFiltrowane& liczbowe) override;
    bool CzyPoleSortowania(const QString& nazwa) override;
    void UtworzZapytanie() override;
    QString PodajRodzaj() override { return QStringLiteral("JednostkaMiary"); }
    QString PodajNazwePolaId() override { return QStringLiteral("JMId"); }
    QString PodajOpis() override;
    void PrzepiszElement(TDmQORElement& element) override;
    TModul<TDmQORElement> UtworzElement(TDmQORElement* wzor) override;
    void UsunElement(int id) override {}
    void PrzywrocElement(int id) override {}

    bool TylkoLiczbowe = false;
};

} // namespace TestoweModuly
