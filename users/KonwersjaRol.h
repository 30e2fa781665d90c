#pragma once

#include <QString>

class TDmQORRola;
class TDmQORWDWykazy;

// Brings users that carry their roles only as marker codes (58 and 59 cashier, 72 and 73 user) to the role
// table: fills their cashier and user roles and, while the database holds fewer than eight roles (always
// without `tylkoGdyNiepelne`), creates the missing standard roles 1 to 8 and makes roles 1 and 5 the defaults
// of types that have none. One transaction, opened when none is open, so a failure leaves nothing half done.
void KonwertujRole(TDmQORWDWykazy* wykazy, bool tylkoGdyNiepelne);
// A standard role with the id, named as given, active, its own head-office role.
void DodajRoleStandardowa(TDmQORWDWykazy* wykazy, int id, const QString& nazwa, int typ);
// Before a role given till service is saved: the users of the role whose cashier number or code another till
// user (of the same shop, for a shop user) already has, one line each in `konflikty`. True when there is none
// or the role is new.
bool SprawdzNumeryKasjerowRoli(TDmQORRola& rola, QString& konflikty);
