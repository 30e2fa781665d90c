#pragma once

#include <QByteArray>
#include <QString>

class TMConfig;
class TMFile;

// The text form of a parameter file ("Trelvo.cfg", "TrelvoDef.cfg"): one option a line in the ANSI code
// page, the name padded with spaces to 35 characters and the value right after it. A line is read back by
// columns: the name from columns 1 to 30, the value from columns 31 to 130, both trimmed; shorter lines
// than 35 characters are passed over. File names travel without their folder and come back in the
// program's folder, so a file moves between installations.
class TPlikParametrow
{
public:
    static constexpr int SzerokoscNazwy = 35;
    static constexpr int KolumnyNazwy = 30;
    static constexpr int KolumnyWartosci = 100;

    // Appends every option of the set to the file at its position, each line ended by CR LF.
    // Writes the whole file beside the old one and swaps it in only when every
    // line is written, so a failed write never leaves the old settings empty.
    // Raises EMException with a Polish message on failure.
    static void Zapisz(const QString& sciezka, const TMConfig& opcje);
    // Appends to the set every line of the file from its position to its end.
    static void Wczytaj(TMFile& plik, TMConfig& opcje, const QString& katalogProgramu);

    // One line as written, without its end.
    static QByteArray Linia(const QString& nazwa, const QString& wartosc);
    // False for a line too short to hold an option.
    static bool RozbierzLinie(const QString& linia, const QString& katalogProgramu, QString& nazwa,
                              QString& wartosc);
    // The file name without its folder; both separators count, since files come from other systems.
    static QString NazwaPliku(const QString& sciezka);
    static bool CzyNazwaPliku(const QString& nazwaParametru);
};
