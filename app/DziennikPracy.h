#pragma once

#include <QString>

// The run log "Trelvop_Log.txt": one line per message, time of day, TAB,
// text, CR LF; only ever appended. A control character in a text (a line
// break in a database error, one hidden in a value from the command line or
// a file) is written escaped, so every message stays one line and no value
// can pass for a line of its own. The file is opened and closed for every
// line so that other programs can read it while a run goes on.
class TDziennikPracy
{
public:
    static constexpr const char* NazwaPliku = "Trelvop_Log.txt";

    // The log lives in the program's folder when that is writable, else in
    // the user's data folder.
    explicit TDziennikPracy(const QString& katalog = KatalogDomyslny(QString()));

    // Appends one line; false when the file cannot be written.
    bool Dopisz(const QString& tekst) const;
    // The header every start writes before its own lines (a line of "//" and hyphens, then the day), so that
    // they never pass for the lines of the run before.
    bool DopiszNaglowek() const;
    const QString& Sciezka() const { return FSciezka; }
    // The text as the log writes it: \n, \r, \t, \xHH or \uHHHH in place of each control character.
    static QString BezZnakowSterujacych(const QString& tekst);

    // The program's folder (given, or the executable's) when writable, else
    // the user's data folder.
    static QString KatalogDomyslny(const QString& katalogProgramu = {});

private:
    QString FSciezka;
};
