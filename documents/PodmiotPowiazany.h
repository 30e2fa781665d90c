#pragma once

class TDmQORWDWykazy;

// Whether the contractor is a related party (its description 145 is "1"). The contractor module owns this
// read; documents reach it only through here.
bool CzyKontrahentPodmiotemPowiazanym(TDmQORWDWykazy* wykazy, int kontrId);
