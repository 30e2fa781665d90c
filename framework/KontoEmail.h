#pragma once

#include <QString>

// A mail account as the account settings keep it and the mail module sends with it.
struct TKontoEmail {
    QString Login;
    // Plain; only its enciphered form is stored.
    QString Haslo;
    QString Host;
    // -1 none.
    int Port = -1;
    // 0 default, 1 none, 2 SASL.
    int Uwierzytelnianie = 0;
    // 0 none, 1 explicit, 2 implicit, 3 required.
    int TrybTLS = 3;
    // 3 TLS 1.0, 4 TLS 1.1, 5 TLS 1.2; every connection still asks for TLS 1.2 or newer.
    int WersjaTLS = 5;
    QString Nadawca;
    bool WysylacKopie = false;
    QString AdresKopii;
    // A password is stored but could not be deciphered here; it reads as none, and the window says so.
    bool HasloNieodczytane = false;
};
