#pragma once

class TDmQORWDWykazy;
class TQORBazaDanych;

// The default role of a role type (0 user roles, 1 cashier roles) and whether it dictates its users' rights.
// Without a default role in the database: role 5 for cashiers, 1 otherwise, not dictating. Whether the role
// is active does not matter: a deactivated default keeps its users.
int PodajDomyslnaRole(const TQORBazaDanych& baza, int typ, bool* uprawnieniaZRoli = nullptr);
int PodajDomyslnaRole(const TDmQORWDWykazy* wykazy, int typ, bool* uprawnieniaZRoli = nullptr);
