#pragma once

#include "app/ui/RejestracjaProgramu.h"
#include "tests/support/BazaTest.h"

// A test on a fresh database of each engine with every service the program registers at its start (they stay
// for the process); Przygotuj sets up what the suite's tests share, once the database is there and the engine
// is not skipped.
class BazaProgramuTest : public BazaTest
{
protected:
    static void SetUpTestSuite() { ZarejestrujUslugiProgramu(); }
    void SetUp() override
    {
        BazaTest::SetUp();
        if (!IsSkipped())
            Przygotuj();
    }
    virtual void Przygotuj() {}
};
