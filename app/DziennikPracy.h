#pragma once

#include <QByteArray>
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

    // The log lives where TKatalogPracy puts a run's files: beside a build of the program while that is
    // writable, else (and always when installed) in the user's data folder.
    explicit TDziennikPracy(const QString& katalog = KatalogDomyslny(QString()));

    // Appends one line; false when the file cannot be written, which standard error is told with the
    // reason, and the line itself.
    bool Dopisz(const QString& tekst) const;
    // The header every start writes before its own lines (a line of "//" and hyphens, then the day), so that
    // they never pass for the lines of the run before.
    bool DopiszNaglowek() const;
    const QString& Sciezka() const { return FSciezka; }
    // The text as the log writes it: \n, \r, \t, \xHH or \uHHHH in place of each control character.
    static QString BezZnakowSterujacych(const QString& tekst);

    // The folder of a run's files for the program's folder given (the executable's when empty).
    static QString KatalogDomyslny(const QString& katalogProgramu = {});

private:
    void BrakZapisu(const QString& blad, const QByteArray& linia) const;

    QString FSciezka;
};
