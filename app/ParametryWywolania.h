#pragma once

#include <QString>
#include <QStringList>

// The command-line values of an unattended start ("-cpar" with "Baza=",
// "Id=", "Haslo=", "TypAkcji=", "Plik=" items).
struct TParametryWywolania {
    QString ParametryWywolania;
    QString WywolanieBaza;
    QString WywolanieId;
    QString WywolanieHaslo;
    QString WywolanieTypAkcji;
    QString WywolaniePlik;
    int TrybWsadowy = 0;

    // Reads the program's arguments (without the program name).
    static TParametryWywolania Wczytaj(const QStringList& argumenty);

    // The parameter line for the run log: every "Haslo=" item keeps its key
    // but loses its value, so the password never reaches the log.
    QString ParametryBezHasla() const;
};
