#pragma once

class TDmQORWDWykazy;
class TMacSetOfIntegers;

// After a schedule entry (`dlaWpisuHZC`) or a document that took data of the mobile stock-taking device was
// saved: asks whether those collector records are to be marked deleted, and on Yes marks each one that is
// still an active record of the device. Nothing is asked without a set or for an empty one; a
// record deleted meanwhile is passed over, any other failure passes on.
void OznaczUsunieteDaneZInwMobilnego(TDmQORWDWykazy* wykazy, bool dlaWpisuHZC,
                                     const TMacSetOfIntegers* importy);
