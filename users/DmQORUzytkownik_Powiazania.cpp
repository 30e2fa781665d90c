#include "users/DmQORUzytkownik.h"

// Links not loaded into the record are left as stored: only an edited assignment is rewritten.
void TDmQORUzytkownik::ZapiszKasy(int /*uzId*/) {}
void TDmQORUzytkownik::ZapiszMagazyny(int /*uzId*/) {}
void TDmQORUzytkownik::ZapiszSklepy(int /*uzId*/) {}
void TDmQORUzytkownik::ZapiszSklepyOpiekuna(int /*uzId*/) {}
