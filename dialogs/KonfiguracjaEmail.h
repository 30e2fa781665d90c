#pragma once

#include <QString>

class TDmQORWDWykazy;

// The SMTP account values as the settings window and the mail module pass them.
struct TKontoEmail {
    QString Login;
    // Plain; only its enciphered form is stored.
    QString Haslo;
    QString Host;
    // -1 none.
    int Port = -1;
    // 0 default, 1 none, 2 SASL.
    int Uwierzytelnianie = 1;
    // 0 none, 1 explicit, 2 implicit, 3 required.
    int TrybTLS = 3;
    // 3 TLS 1.0, 4 TLS 1.1, 5 TLS 1.2.
    int WersjaTLS = 5;
    QString Nadawca;
    bool WysylacKopie = false;
    QString KopiaNaEmail;
    // A password is stored but could not be deciphered here; it reads as none, and the window says so.
    bool HasloNieodczytane = false;
};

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

    static QString ZaszyfrujHaslo(const QString& haslo, const QString& login);
    // Empty with `ok` false when the stored text does not decipher.
    static QString OdszyfrujHaslo(const QString& zapisane, const QString& login, bool& ok);
};
