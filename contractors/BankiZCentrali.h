#pragma once

class TDmQORWDWykazy;

// Whether this database is a shop whose head office imposes banks and bank accounts on its shops; head
// office's own database never reads the commands.
bool CzyBankiNarzuconeZCentrali(TDmQORWDWykazy* wykazy);
// Whether banks and own bank accounts may be changed here: not imposed, and the user holds right 1.
bool CzyMoznaZmieniacBanki(TDmQORWDWykazy* wykazy, bool narzuconeZCentrali);
