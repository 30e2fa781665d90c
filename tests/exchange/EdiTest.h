#pragma once

#include "config/DmQORWDWykazy.h"
#include "config/QORListaSterownikow.h"
#include "config/QORSterownik.h"
#include "exchange/DmQOREDI.h"
#include "tests/support/BazaTest.h"

#include <QByteArray>
#include <QObject>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <map>
#include <vector>

// An EDI converter the tests steer: it copies the chosen file as the standard one does, leaves the messages
// it is given, refuses when told to, and writes the list file it is given.
class FalszywyKonwerter : public TQORSterownik
{
public:
    FalszywyKonwerter(QString nazwa = QStringLiteral("Konwerter testowy"), QString typ = QStringLiteral("TEST"));
    int PodajRodzaj() const override { return 4; }
    QStringList* PodajKomunikaty(const void* modul) override { return &Komunikaty[modul]; }

    std::map<const void*, QStringList> Komunikaty;
    QStringList KomunikatyKonwersji;
    bool Odmowa = false;
    // Lines of the list file; none: the converter builds no list.
    std::optional<QStringList> Lista;

private:
    QObject FWlasciciel;
};

// A configuration module on a fresh database with the fake converter on its driver list, and the helpers
// of EDI files and goods.
class EdiTest : public BazaTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    TDmQORWDBase::TModul<TDmQOREDI> UtworzEdi();
    // Writes the lines, joined by CR LF, in code page 1250 into the test's folder; gives the path.
    QString Plik(const QString& nazwa, const QStringList& linie);
    // The fake converter writes every export to the path given, asking nothing.
    void EksportujDo(const QString& cel);
    // The file as bytes with the ids of goods a and b written "A" and "B", as golden files keep them.
    static QByteArray ZTowaramiAB(const QString& plik, int a, int b);
    // The file read through the fake converter, as an import reads it.
    void Wczytaj(TDmQOREDI& edi, const QStringList& linie);
    int Towar(const QString& kod, const QString& indeks1 = {}, int statusZam = 0, double cenaEw = 0,
              int stawka = 2300);
    void KodDodatkowy(int towId, const QString& kod, double ileWKodzie);
    void Parametr(int numer, const QString& wartosc);

    FalszywyKonwerter Konwerter;
    TQORListaSterownikow Lista;
    TDmQORWDBase::TModul<TDmQORWDWykazy> Wykazy;
    QTemporaryDir Katalog;
};

// Answers the message boxes from a queue (Yes 6, No 7; the default button once it is empty) and keeps
// "caption|text" of each.
class Odpowiedzi
{
public:
    explicit Odpowiedzi(std::deque<int> odpowiedzi = {});
    ~Odpowiedzi();
    std::vector<QString> Pudelka;

private:
    std::deque<int> FOdpowiedzi;
    std::function<int(const QString&, const QString&, int)> FPoprzednia;
};
