/*
 * Answers yes-or-no questions about the configuration, reading it again at each call and keeping
 * nothing; where the code tests for missing data itself, the answer is false.
 */
#include "goods/ui/RegulySlownikow.h"

#include "config/DmQORWDWykazy.h"
#include "config/QORKontrolaCentralna.h"
#include "config/QORPoleceniaCentraliDlaSklepu.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORUprawnienia.h"

namespace RegulySlownikow
{

bool CzyTowaryZCentrali(TDmQORWDWykazy* wykazy)
{
    return CzyCentralaZarzadzaTowarami(wykazy);
}

bool CzyJednostkiNarzucone(TDmQORWDWykazy* wykazy)
{
    int numerSklepu = 0;
    // A shop number of 0 or less counts as no shop, so the commands are not read.
    if (wykazy == nullptr || !wykazy->PodajNumerSklepu(numerSklepu, false) || numerSklepu <= 0)
        return false;
    TQORPoleceniaCentraliDlaSklepu polecenia(wykazy);
    polecenia.Wczytaj();
    return polecenia.NarzucacSklepomJednostkiMiary;
}

bool MaPrawo(TDmQORWDWykazy* wykazy, int prawo)
{
    return wykazy != nullptr && wykazy->PodajBazeDanych() != nullptr &&
           wykazy->PodajBazeDanych()->GetUprawnienia().Contains(prawo);
}

bool CzyParametrWlaczony(TDmQORWDWykazy* wykazy, int numer)
{
    // A parameter that is not found counts as switched off, just as one holding 0.
    TMCfgParam* p = wykazy != nullptr ? wykazy->PodajParametr(numer, false) : nullptr;
    return p != nullptr && p->GetAsInteger() != 0;
}

} // namespace RegulySlownikow
