#pragma once

#include <QString>
#include <QStringList>

// The command-line values of an unattended start ("-cpar" with "Baza=",
// "Id=", "Haslo=", "TypAkcji=", "Plik=" items).
//
// Any "-cpar" makes the start unattended: nobody is there to answer a
// window, so a line that cannot be run as given (a key missing, empty or
// given twice, a quote inside it, a second "-cpar" argument) is refused with
// its faults named, never with a value, instead of starting interactively.
struct TParametryWywolania {
    // Where the password comes from when the line has no "Haslo=" item, so
    // that it need not show in the process list.
    static constexpr const char* ZmiennaHasla = "TRELVO_HASLO";

    QString ParametryWywolania;
    QString WywolanieBaza;
    QString WywolanieId;
    QString WywolanieHaslo;
    QString WywolanieTypAkcji;
    QString WywolaniePlik;
    int TrybWsadowy = 0;
    // Why the unattended line cannot be run, one log line each; empty when it can.
    QStringList BledyWywolania;
    // The exit code of a refused line (KodyWyjscia.h); 0 when it is not refused.
    int KodBleduWywolania = 0;

    // Reads the program's arguments (without the program name).
    static TParametryWywolania Wczytaj(const QStringList& argumenty);

    // The parameter line for the run log: the items of known keys only, each
    // "Haslo=" item without its value. Anything else may be a piece of a
    // password split at a ";", so it stays out of the log.
    QString ParametryBezHasla() const;
};
