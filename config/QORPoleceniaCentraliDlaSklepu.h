#pragma once

#include "platform/korvel/DateTime.h"

#include <QString>

class TDmQORWDWykazy;

// The commands and policies a chain's head office sends a shop with the replication (group
// "PoleceniaZCentrali"), one field per key. Never cached: each user makes one, loads it, reads and frees it.
class TQORPoleceniaCentraliDlaSklepu
{
public:
    explicit TQORPoleceniaCentraliDlaSklepu(TDmQORWDWykazy* wykazy) : Wykazy(wykazy) {}

    // Every field takes its stored value (range rules applied) or the value of a missing key; the fields
    // change only when every key was read, so an error that passes on leaves the previous values whole.
    void Wczytaj();

    TDateTime OstatniEksportZeSklepu;
    TDateTime PotwierdzenieEksportuZeSklepu;
    TDateTime OstatniImportZCentrali;
    bool EksportPelny = true;
    bool ReplikacjaSzyfrowana = false;
    int ReplikacjaParagonow = 0;
    bool ReplikacjaSzablonowMenu = false;
    bool ReplikacjaRegulPunktowych = false;
    bool SumowaniePunktowWCentrali = false;
    bool NaliczaniePktLojWCentrali = false;
    bool CentralnaObslugaReklamacji = false;
    bool WyborWSklepieReplikowanychTypowDok = false;
    bool HZCPromocjaWSklepieZnosiBlokadeCenSp = false;
    bool BlokadaWzorcowPrzesuniec = false;
    bool BlokadaWzorcowReceptur = false;
    bool BlokadaWzorcowZbiorczychReceptur = false;
    bool DokPrzesunieciaTylkoWzorce = false;
    bool StaleTekstyDokZCentrali = false;
    int StaleTekstyDokParamZCentrali = 0;
    double MarginesProcBlokCenyZak = 0;
    double MarginesPLNBlokCenyZak = 0;
    bool ReplikacjaTowarowWTrybieZgodnosci = true;
    int JakaBlokadaMarzy = 0;
    QString SpecjalneBlokadyWSklepie;
    bool ReplikowacMniejDanychDoCentrali = false;
    bool WolnoDodawacKodyEAN = true;
    bool WolnoDodawacKodyWazone = true;
    bool WolnoDodawacKodyInne = true;
    bool NarzucacSklepomBlokadeWydrukuEtykiet = false;
    bool NarzucacSklepomStraty = false;
    bool NarzucacSklepomZapasGenZamAsort = false;
    int NarzucacSklepomUzycieZapasuZAsort = 0;
    bool NarzucacUzytkownikowNaSklepy = false;
    bool NarzucacRoleUzytkownikow = false;
    bool NarzucacRoleKasjerow = false;
    bool NarzucacPasekNarzedziowy = false;
    int NarzucacWymuszanieZmianyHaslaUz = 0;
    bool NarzucacSklepomKontroleStatusuDoZam = true;
    int NarzucacSklepomCzasAlarmuReplikacji = 0;
    bool NarzucacSklepomUzywanieAlarmuReplikacji = false;
    bool NarzucacSklepomPowodyKorekty = false;
    bool NarzucacSklepomJednostkiMiary = false;
    bool NarzucacWzorceGrupowegoGenReceptur = false;
    bool NarzucacUstawieniaAutoLogout = false;
    bool NarzucacUstawieniaHaselUz = false;
    bool NarzucacDodatkiDoWynagrodzen = false;
    bool NarzucacBankiIKontaBankowe = false;
    bool NarzucacProwizjeIOdsetki = false;
    bool NarzucacDefinicjeKodow = false;
    bool NarzucacMarzownik = false;
    bool NarzucacFlagiKrajow = false;

private:
    TDmQORWDWykazy* Wykazy;
};
