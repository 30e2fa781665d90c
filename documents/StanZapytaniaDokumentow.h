/*
 * Gathers the ids, flags and date kinds that one statement build works with. The fields have
 * starting values, so a fresh object carries nothing over from an earlier build. Defining the
 * nested type here keeps its fields out of the class's own header.
 */
#pragma once

#include "documents/DmQORListaDokumentowBase.h"
#include "platform/korvel/MacSetOfIntegers.h"

// The working values of one build of the statement.
struct TDmQORListaDokumentowBase::TStan {
    // A negative id stands for no document until one is set.
    int IdDokRozliczajacego = -1;
    bool OdwrocKierunekRozliczen = false;
    bool JestDoZaplaty = false, JestZaplacono = false, JestDoZaplatyPodatek = false,
         JestZaplaconoPodatek = false;
    bool OdliczDokumentNastepny = false;
    bool JestPrzychBrutto = false, JestRozchBrutto = false, JestNetto = false, JestBrutto = false;
    bool JestNettoDet = false, JestBruttoDet = false, JestVat = false, JestNettoMag = false,
         JestBruttoMag = false;
    bool JestRabatProc = false, JestRabatCalosciowy = false, JestMarzaProc = false, JestMarzaKwot = false;
    // Valid indexes are 0..8.
    bool JestOpcja[9] = {};
    bool JestRazem = false, JestDataDod = false, JestDataPom = false, JestTerminPlat = false;
    bool JestDniDoZakRekl = false, JestWIleDniZakRekl = false;
    int RodzajData = 0, RodzajDataDod = 0, RodzajDataPom = 0;
    TMacSetOfIntegers TypyPowiazane{100};
};
