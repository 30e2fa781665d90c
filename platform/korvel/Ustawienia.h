#pragma once

#include <QString>
#include <memory>

class QSettings;

// Settings that the system kept in the registry, as INI files: the per-user
// root ("Okna/Progress", "Wykazy/...") and the installation ("Instalacja/
// ProgressDelay", database aliases). Keys use '/' where the registry used
// '\'. TRELVO_SETTINGS_DIR, when set, puts both files into that folder.
class Ustawienia
{
public:
    static std::unique_ptr<QSettings> Uzytkownika();
    static std::unique_ptr<QSettings> Instalacji();
    // The installation's settings file by its name, without reading the settings: "Instalacja.ini" in
    // TRELVO_SETTINGS_DIR, else "VELTRAN/QORWin.ini" in the system's settings folder as the settings find it.
    static QString PlikInstalacji();
    // The user's settings file by its name: "Uzytkownik.ini" in TRELVO_SETTINGS_DIR, else
    // "VELTRAN/QORWin.ini" in the user's settings folder.
    static QString PlikUzytkownika();
    // Writes what was set out to the file; raises EMException naming the file when it could not be written,
    // so a save that failed is never taken for one that succeeded.
    static void Zapisz(QSettings& ustawienia);
    // The folder of the user's own working files of the suite (made when missing): beside the settings when
    // TRELVO_SETTINGS_DIR moves them, else "VELTRAN/QORWin" in the user's data folder.
    static QString KatalogDanychUzytkownika();
    // A folder of that folder for files holding personal data: made owner-only from its first moment, an
    // existing one narrowed so; empty when it cannot be made.
    static QString KatalogPrywatny(const QString& nazwa);
    // The registry path with '\' turned into '/'.
    static QString Klucz(const QString& registryPath);
    // A name that goes into a key as one part (a database name is often a file path): its separators
    // and other unsafe characters are escaped, blanks kept.
    static QString CzescKlucza(const QString& nazwa);
};
