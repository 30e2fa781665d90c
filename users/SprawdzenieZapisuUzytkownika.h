#pragma once

#include <QString>
#include <functional>

class TDmQORUzytkownik;

// The last preparations and questions before the user edit window saves its record: linking a new shop user
// with the shop's replica user of its identifier, a shop left without an administrator, the log-in password
// of a new user and a missing prepaid password, a cashier number or card code used by another cashier, and
// the logged-in user's own change of language. A declined question or a cancelled password window stops the
// save with the silent abort (nothing typed in a cancelled window is kept); `pokazKontrolke` gets the name of
// the control to go back to.
void SprawdzZapisUzytkownika(TDmQORUzytkownik& uzytkownik, const QString& jezykPoWczytaniu,
                             const QString& jezykProgramu,
                             const std::function<void(const QString& kontrolka)>& pokazKontrolke = {});
