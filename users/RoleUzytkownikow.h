#pragma once

class TDmQORWDWykazy;
class TQORBazaDanych;
class TQORUprawnienia;

// The default role of a role type (0 user roles, 1 cashier roles) and whether it dictates its users' rights.
// Without a default role in the database: role 5 for cashiers, 1 otherwise, not dictating. Whether the role
// is active does not matter: a deactivated default keeps its users.
int PodajDomyslnaRole(const TQORBazaDanych& baza, int typ, bool* uprawnieniaZRoli = nullptr);
int PodajDomyslnaRole(const TDmQORWDWykazy* wykazy, int typ, bool* uprawnieniaZRoli = nullptr);

// Makes every user of the role (found by its Rola column, also one without any permission row) hold exactly
// the role's codes 0 to 306; a user whose rows change gets its Zmiana stamped and one registration (134, or
// 139 for shop users). Runs in the caller's transaction.
void PrzepiszUprawnieniaRoliUzytkownikom(const TQORBazaDanych& baza, int rolaId, bool uzytkownicySklepow,
                                         const TQORUprawnienia& uprawnienia);
// Deactivates the role and moves its users to the default role of its type (which may pass its rights on).
void DezaktywujRole(const TQORBazaDanych& baza, int rolaId);
// The role is active again; its former users stay where they are.
void PrzywrocRole(const TQORBazaDanych& baza, int rolaId);
// The head-office role standing for the role a shop's user has in that shop; the default role without one.
int PodajCentralnaRoleUzytkownikaSklepu(const TDmQORWDWykazy* wykazy, int sklepId, int sklepUzId, int typ);
