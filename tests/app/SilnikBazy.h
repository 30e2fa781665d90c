#pragma once

#include "app/engine/QorAktual.h"
#include "config/DmQORWDWykazy.h"
#include "tests/app/ObslugaTestowa.h"
#include "tests/support/BazaTest.h"

#include <QTemporaryDir>
#include <QVariantMap>
#include <memory>
#include <vector>

// A worker on a fresh database of each engine, with its configuration module
// and a folder of its own for the run's files.
class SilnikBazy : public BazaTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    TDmQORWDWykazy& Wykazy() { return *FWykazy; }
    // The worker, made at first use from `opcje` as they stand then.
    TQorAktual& Praca();
    // A new worker from `opcje` as they stand, with an own-format goods
    // input (a header line) open, so that the run has its skipped-records
    // file; look-ups report through it and the log.
    void OtworzPominiete();
    // The log lines that name this text.
    QStringList Dziennik(const QString& tekst) const;
    // A row; its new id for a table with an identity column.
    int Wstaw(const QString& tabela, const QVariantMap& kolumny, bool zId = true);
    int Liczba(const QString& sql, const QVariantMap& parametry = {});
    // An export run of the goods (1) or contractors (2) into a new file of
    // the folder: the file's bytes, and the run's error in `blad` (without it
    // the run must end well).
    QByteArray Eksportuj(int rodzajRekordu, QString* blad = nullptr);
    // The data lines of an own file read back by the record reader, each as
    // its fields by code.
    std::vector<QStringList> Odczytaj(const QByteArray& plik, int rodzajRekordu);
    QString Tekst(const QString& sql, const QVariantMap& parametry = {});

    QTemporaryDir katalog;
    TObslugaTestowa obsluga;
    TOpcjeUruchomienia opcje;

private:
    TDmQORWDBase::TModul<TDmQORWDWykazy> FWykazy;
    std::unique_ptr<TQorAktual> FPraca;
    int FNumerEksportu = 0;
};
