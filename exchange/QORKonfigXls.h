#pragma once

#include <QString>

class TDmQORWDWykazy;

// The settings under which windows exchange data with spreadsheet files: export folder and name start, how
// numbered files are named, code page, extension, what follows an export, whether an installed spreadsheet
// program is required, what becomes of an imported file, and the OpenOffice program. Kept in the
// installation's settings, per database ("Bazy/<database>/XLS") or common to all databases ("XLS").
class TQORKonfigXls
{
public:
    explicit TQORKonfigXls(TDmQORWDWykazy* wykazy);

    // The folder of the program's binaries, ending in a separator.
    static QString KatalogBinariow();
    // The binaries folder followed directly by "EDI".
    static QString PodajDomyslnyKatalog();

    // Reads the eight settings; the per-database key wins whenever it exists, even without some values. A
    // value missing or of another kind leaves its field as it was.
    void WczytajUstawienia();
    // Deletes and rewrites the eight values under the per-database key; raises when they cannot be stored.
    void ZapiszUstawienia();
    void ZapiszSciezkeOpenOffice();

    // The path of an export file: folder, name start, "_", the part and the extension of the file written
    // (xlsx, whatever the setting: see NazwaZapisywana). An export meant for e-mail is a new file of that
    // name made in the program's private temporary folder (the print module that knows it lies above this
    // folder, so its callers pass the flag).
    QString PodajNazwePliku(const QString& czesc, bool eksportNaEmail = false) const;
    // A numbered export file that does not exist yet; numbers above 0 go into the name as "15Zak", "16Sp".
    QString PodajNazwePlikuNumerowanego(int nrZakupu, int nrSprzedazy) const;
    // The numbering part for the lowest number from `pierwszy` whose file, as written, does not exist.
    QString PodajNumerPliku(const QString& baza, const QString& przyrostek, int pierwszy) const;
    // The extension of the setting: "xlsx" for 1, else "xls".
    QString PodajRozszerzenie() const;
    // The name the workbook writer writes for a name without its extension: with the setting's extension as
    // the writer turns it (".xls" becomes ".xlsx").
    QString NazwaZapisywana(const QString& bezRozszerzenia) const;

    // What follows an export by AkcjaEksportu: 0 "Podgląd" and 2 "Zapisz i otwórz" save the file and open
    // it, 1 "Zapisz" saves it only; a stored value outside the three saves nothing and opens nothing.
    static bool CzyAkcjaZapisuje(int akcja);
    static bool CzyAkcjaOtwiera(int akcja);

    // The per-database and the common key, as groups of the installation's settings.
    QString KluczBazy() const;
    static QString KluczWspolny();

    TDmQORWDWykazy* Wykazy;
    QString KatalogEksp;
    QString PoczatekNazwyEksp = QStringLiteral("XLS");
    QString SciezkaOpenOffice;
    int StronaKodowa = 0;
    int NrPliku = 0;
    int Rozszerzenie = 1;
    int AkcjaEksportu = 0;
    int Instalacja = 0;
    int UsunPlikXls = 0;
};
