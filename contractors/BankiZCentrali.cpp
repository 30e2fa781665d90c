/*
 * Decides from the shop number, head office's commands and the user's rights whether banks may be
 * edited.
 */
#include "contractors/BankiZCentrali.h"

#include "config/DmQORWDWykazy.h"
#include "config/QORPoleceniaCentraliDlaSklepu.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORUprawnienia.h"

bool CzyBankiNarzuconeZCentrali(TDmQORWDWykazy* wykazy)
{
    int numer = 0;
    // Without a positive shop number the commands are not loaded.
    if (!wykazy->PodajNumerSklepu(numer, false) || numer <= 0)
        return false;
    TQORPoleceniaCentraliDlaSklepu polecenia(wykazy);
    polecenia.Wczytaj();
    return polecenia.NarzucacBankiIKontaBankowe;
}

bool CzyMoznaZmieniacBanki(TDmQORWDWykazy* wykazy, bool narzuconeZCentrali)
{
    // Imposition wins: right 1 is not even checked then.
    return !narzuconeZCentrali && wykazy->PodajBazeDanych()->GetUprawnienia().Contains(1);
}
