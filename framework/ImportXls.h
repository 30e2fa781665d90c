#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>

class TDmQORDokument;
class TDmQORWDWykazy;
class TMacSetOfIntegers;

// The entries of the spreadsheet import window for the windows that open it (goods list, contractor list,
// discounts list, price-change schedule entry). The window's library registers the window at start, so
// their folders call it without linking it; without a registered window the entries answer false.
class TImportXls
{
public:
    // Every goods line the import takes in, as its fields.
    using TObslugaPozycji = std::function<void(const QVariantMap& pozycja)>;
    // Called when an import onto a document ends.
    using TObslugaPoImporcie = std::function<void()>;
    // The header values of the imported file (name, dates, shops, switches).
    using TObslugaWyniku = std::function<void(const QVariantMap& naglowek)>;

    struct TParametry {
        QString Tytul;
        TDmQORWDWykazy* Wykazy = nullptr;
        TDmQORDokument* Dokument = nullptr;
        TObslugaPozycji ObslugaPozycji;
        TObslugaPoImporcie ObslugaPoImporcie;
        // After a successful goods import the workbook's file name is added here.
        QStringList* OdbiorcaNazwyPliku = nullptr;
        // 0 goods lines, 1 contractors by tax id, 2 goods by codes.
        int RodzajImportu = 0;
        TObslugaWyniku ObslugaWyniku;
        bool PytajOPonownyImport = false;
        bool TrybRabatow = false;
    };
    // Shows the window modally; true when it closed with OK. `znalezione` receives the ids it found.
    using TOkno = std::function<bool(const TParametry& parametry, TMacSetOfIntegers& znalezione)>;

    static void Zarejestruj(TOkno okno);
    static TOkno Okno();
};

bool PokazImportXls(const TImportXls::TParametry& parametry, TMacSetOfIntegers& znalezione);
// The contractors whose tax ids a sheet lists; true exactly when some were found. The set is emptied first.
bool WybierzKontrahentowZXls(const QString& tytul, TDmQORWDWykazy* wykazy, TMacSetOfIntegers& kontrahenci);
// The goods whose codes a sheet lists; true exactly when some were found. The set is emptied first.
bool WybierzTowaryZXls(const QString& tytul, TDmQORWDWykazy* wykazy, TMacSetOfIntegers& towary);
