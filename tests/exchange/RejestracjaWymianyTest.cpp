#include "exchange/RejestracjaWymiany.h"
#include "documents/DmQORListaDokumentow.h"
#include "exchange/ImportParagonowNaDokument.h"

#include <gtest/gtest.h>

// A receipt list picked for an invoice puts the receipts on it through the imports the exchange layer
// registers at start-up, not through any stand-in.
TEST(RejestracjaWymiany, ListaParagonowImportujePrawdziwymiImportami)
{
    TDmQORListaDokumentow::ImportujParagonNaDokument = nullptr;
    TDmQORListaDokumentow::ImportujParagonyNaDokument = nullptr;
    ZarejestrujUslugiWymiany();
    EXPECT_EQ(TDmQORListaDokumentow::ImportujParagonNaDokument, &ImportujParagonNaDokument);
    EXPECT_EQ(TDmQORListaDokumentow::ImportujParagonyNaDokument, &ImportujParagonyNaDokument);
}
