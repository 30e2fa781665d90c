#pragma once

#include "app/ui/RejestracjaProgramu.h"
#include "config/DmQORWDWykazy.h"
#include "tests/crawl/ZasiewCrawl.h"
#include "tests/support/BazaTest.h"

#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The crawl's seeded database for a test on either engine: the program's services registered as its start
// registers them, the seed's files imported and its records added, in a folder of the test's own that is
// the run's folder while the test lasts.
class TBazaZasiewuCrawl : public BazaTest
{
protected:
    // With grupy the configuration's groups are loaded before the seed's records are added, as the program's
    // windows find them.
    explicit TBazaZasiewuCrawl(bool grupy = false) : FGrupy(grupy) {}

    void SetUp() override
    {
        BazaTest::SetUp();
        if (IsSkipped())
            return;
        static const bool zarejestrowane = [] {
            ZarejestrujUslugiProgramu();
            return true;
        }();
        ASSERT_TRUE(zarejestrowane);
        FPoprzedniKatalog = QDir::currentPath();
        QDir::setCurrent(FRoboczy.path());
        const QString import = ZasiewCrawl::Importuj(Db(), FRoboczy.path());
        ASSERT_TRUE(import.isEmpty()) << import.toStdString();
        Wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &Baza());
        if (FGrupy)
            Wykazy->WczytajWszystkieGrupy();
        for (const QString& blad : ZasiewCrawl::Dodaj(*Wykazy))
            ADD_FAILURE() << "a seed record was refused: " << blad.toStdString();
    }
    void TearDown() override
    {
        Wykazy.reset();
        if (!FPoprzedniKatalog.isEmpty())
            QDir::setCurrent(FPoprzedniKatalog);
        BazaTest::TearDown();
    }

    QTemporaryDir FRoboczy;
    QString FPoprzedniKatalog;
    TDmQORWDBase::TModul<TDmQORWDWykazy> Wykazy{nullptr, {}};

private:
    bool FGrupy;
};
