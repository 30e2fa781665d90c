#pragma once

#include "framework/ImportXls.h"

#include <QString>

class TDmQORDokument;
class TDmQORWDWykazy;

// The target and the switches of one hand-over of the converted text to the EDI module. The discount mode
// wins over a result handler, and a result handler over a document.
struct TOpcjeImportuPlikuEdi {
    bool TrybRabatow = false;
    TImportXls::TObslugaWyniku ObslugaWyniku;
    TDmQORDokument* Dokument = nullptr;
    TImportXls::TObslugaPozycji ObslugaPozycji;
    TImportXls::TObslugaPoImporcie ObslugaPoImporcie;
    QStringList* OdbiorcaNazwyPliku = nullptr;
    bool PytajOPonownyImport = false;
    // 2 (SWW): the central index parameter is on while the module imports.
    int RodzajWeryfikacji = 0;
    QString SciezkaPlikuEdi;
    // Added to the receiver of file names after a successful import.
    QString NazwaSkoroszytu;
};

// Imports the converted text through a new EDI module into the target: the discount list's and the
// schedule's line handler (the schedule's result handler then gets the header), or the document, whose
// number and text 28 ("<number> z <date>") follow the file's header. Shows the module's message under
// "Import z excela" and answers whether the lines were imported. Parameter 47 ("Indeks1Centralny") is put
// back as it was however the import ends.
bool ImportujPlikEdi(TDmQORWDWykazy* wykazy, const TOpcjeImportuPlikuEdi& opcje);

// The keys of the header map the schedule's result handler receives.
namespace KluczeWynikuXls
{
inline const QString Nazwa = QStringLiteral("NazwaHZC");
inline const QString Data = QStringLiteral("Data");
inline const QString Data2 = QStringLiteral("Data2");
inline const QString Data3 = QStringLiteral("Data3");
inline const QString Data4 = QStringLiteral("Data4");
inline const QString NrDok = QStringLiteral("NrDok");
inline const QString Sklepy = QStringLiteral("SklepyHZC");
inline const QString NarzucaSklepy = QStringLiteral("CzyNarzucacSklepyHZC");
inline const QString BlokadyCen = QStringLiteral("BlokadyCenHZC");
} // namespace KluczeWynikuXls
