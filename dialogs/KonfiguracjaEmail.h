#pragma once

#include "framework/KontoEmail.h"

#include <QString>

class TDmQORWDWykazy;

// The e-mail accounts in Konfig: one for the whole database ("KonfigEmail") and one per user
// ("KonfigEmail_UsId_" and the id), whose "KonfigGlobal" marker sends the user through the global one.
// The password is enciphered with the installation's AES key bound to the login, kept exactly as typed; an
// older DES form is still read and is replaced at the next save.
class TKonfiguracjaEmail
{
public:
    // A user id above 0 always names that user's own group; the global group only for the logged-in user
    // (-1) with the global flag.
    static QString PodajGrupeKonfiguracji(TDmQORWDWykazy* wykazy, bool globalna, int uzId);
    static bool CzyKonfiguracjaGlobalna(TDmQORWDWykazy* wykazy, int uzId);
    static TKontoEmail WczytajKonfiguracje(TDmQORWDWykazy* wykazy, int uzId, bool globalna);
    // The account that applies to the user; true when both login and password are there.
    static bool OdczytajKonfiguracje(TDmQORWDWykazy* wykazy, int uzId, TKontoEmail& konto);
    // For the logged-in user (-1) the marker follows the choice; for a given user it is never touched.
    static void ZapiszKonfiguracje(TDmQORWDWykazy* wykazy, int uzId, bool globalna, const TKontoEmail& konto);
    static void WyczyscKonfiguracje(TDmQORWDWykazy* wykazy, int uzId, bool globalna);
    // Only the logged-in user's marker, for a user who may not change the global account itself.
    static void UstawKonfiguracjeGlobalna(TDmQORWDWykazy* wykazy, bool globalna);

    static QString ZaszyfrujHaslo(const QString& haslo, const QString& login);
    // Empty with `ok` false when the stored text does not decipher.
    static QString OdszyfrujHaslo(const QString& zapisane, const QString& login, bool& ok);

private:
    static void ZapiszZnacznik(TDmQORWDWykazy* wykazy, bool globalna);
};
