#pragma once

#include "documents/ui/RejestracjaOkienDokumentow.h"
#include "tests/documents/ListaDokumentowBaseTest.h"

// The document lists over their fixture, opening the windows the program's start-up registers.
class OknaDokumentowTest : public ListaDokumentowBazaTest
{
protected:
    void SetUp() override
    {
        ListaDokumentowBazaTest::SetUp();
        if (!IsSkipped())
            ZarejestrujOknaDokumentow();
    }
};
