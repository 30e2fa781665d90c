#pragma once

#include <QString>
#include <QStringList>

// The command-line values of a start with "-cpar" ("Baza=", "Id=", "Haslo=", "TypAkcji=", "Plik=" items).
//
// The start is unattended (batch mode) only when the database, the user id, the action and the file are all
// given; a line with the database and the user id alone connects to them and shows the window as usual.
struct TParametryWywolania {
    // Where the password comes from when the line has no "Haslo=" item, so that it need not show in the
    // process list.
    static constexpr const char* ZmiennaHasla = "TRELVO_HASLO";

    QString ParametryWywolania;
    QString WywolanieBaza;
    QString WywolanieId;
    QString WywolanieHaslo;
    QString WywolanieTypAkcji;
    QString WywolaniePlik;
    int TrybWsadowy = 0;

    // Reads the program's arguments (without the program name).
    static TParametryWywolania Wczytaj(const QStringList& argumenty);

    // The parameter line for the run log: the items of known keys only, each "Haslo=" item without its
    // value. Anything else may be a piece of a password split at a ";", so it stays out of the log.
    QString ParametryBezHasla() const;
};
