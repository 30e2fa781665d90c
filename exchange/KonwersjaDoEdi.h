#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

class TDmQORWDWykazy;
class TPostep;
class TSkoroszyt;

// Everything one conversion pass reads, taken from the import window on the main thread before the pass
// runs in the worker: the goods tab's entries and check boxes by control name, the window's modes and the
// sheet. The pass touches no widget.
struct TOpcjeKonwersjiEdi {
    const TSkoroszyt* Skoroszyt = nullptr;
    int Arkusz = 0;
    // The sheet's used-row count; below 0 it is taken from the workbook.
    int IleWierszyArkusza = -1;
    // Code page of the sheet's texts (0 Windows-1250).
    int Kodowanie = 0;
    QHash<QString, QString> Pola;
    QHash<QString, bool> Brutto;
    // 1 bar code, 2 SWW: which column is the key and how the goods id is looked up.
    int RodzajWeryfikacji = 1;
    // A result handler is set: the price panel names cells of the schedule header.
    bool TrybHarmonogramu = false;
    bool TrybRabatow = false;
    bool JestDokument = false;
    int TypDokumentu = 0;
    bool DokumentSprzedazy = false;
    bool DokumentZCenaSprzedazy = false;
    bool CenaPrzedRabatemJakoCena = false;
    // A per-shop quantity document: one pass per quantity column, `NrPrzebiegu` the pass.
    bool IlosciDlaSklepow = false;
    std::vector<int> KolumnyIlosci;
    int NrPrzebiegu = 0;
    int WierszNumerowSklepow = 0;
    // "DomyslnaStawka", for a VAT cell without digits.
    int DomyslnaStawka = 0;
    // The translated exempt label the VAT cell is compared with, and the one written.
    QString EtykietaZwolnienia = QStringLiteral("zw");
    QString TekstZwolnienia = QStringLiteral("zw");
    QString SciezkaPliku;
    // What the file may grow to: past it the pass stops with an error rather than fill the disk.
    qint64 MaksRozmiarPliku = qint64(256) * 1024 * 1024;

    QString Pole(const QString& nazwa) const { return Pola.value(nazwa); }
};

struct TWynikKonwersjiEdi {
    int IloscLinii = 0;
    // Cells whose value could not be taken, one line each (row, column, text); their groups were left out.
    QStringList Uwagi;
};

// One conversion pass: writes the rows of the sheet as EDI import text (CR LF, code page 1250) into
// `SciezkaPliku`, emptied first, its owner alone reading it. Cell texts go into values without braces or line
// breaks, each cut to what the field it lands in holds. Raises
// EQORPrzerwanie when the operator stops it (the lines written so far stay), and the errors of the file,
// the workbook or the goods look-up.
void KonwertujDoEdi(TDmQORWDWykazy* wykazy, const TOpcjeKonwersjiEdi& opcje, TPostep* postep,
                    TWynikKonwersjiEdi& wynik);

// The number in square brackets of a text ("Sklep [12]" gives "12"), digits only; empty without "[".
QString PodajNumerZNawiasow(const QString& tekst);
