#pragma once

#include <QString>
#include <QStringList>

class TDmQORWDWykazy;
class TMacSetOfIntegers;
class TPostep;
class TSkoroszyt;

// The sheet a search reads: the workbook, the chosen sheet, its used-row count and the code page of its
// texts. The caller keeps the workbook unchanged while a search runs.
struct TArkuszWyszukiwania {
    const TSkoroszyt* Skoroszyt = nullptr;
    int Arkusz = 0;
    int IleWierszy = 0;
    int Kodowanie = 0;

    QString Tekst(int wiersz, int kolumna) const;
};

// The contractor tab's entries, read from the window before the search.
struct TOpcjeKontrahentowZXls {
    TArkuszWyszukiwania Arkusz;
    // Column of one NIP per row; when given, the cell is ignored.
    QString ENIPKontr;
    QString ERowKontr;
    QString ERowStopKontr;
    // One cell holding several NIPs separated by commas or blanks.
    QString ECellKontr;
};

// Adds the active contractors whose NIP a column or a cell names to `znalezione` (an id once however often
// it is found). True when a column or a cell was read. A NIP without any digit is skipped: reduced to
// nothing it would match every contractor whose stored NIP has no digit.
bool ImportujKontrahentowZXls(TDmQORWDWykazy* wykazy, const TOpcjeKontrahentowZXls& opcje,
                              TMacSetOfIntegers& znalezione);

// The items of a cell's list of NIPs: the comma separates when the text has one, else the blank; blanks and
// control characters end an item too, a double quote opens a quoted item, and two commas give an empty item.
QStringList PodzielListeNIP(const QString& tekst);

// The goods-list tab's entries, read from the window before the search.
struct TOpcjeTowarowZXls {
    TArkuszWyszukiwania Arkusz;
    // 1 bar code, 2 SWW, 3 PKWiU, 4 CN code; 0 finds nothing.
    int RodzajWeryfikacji = 0;
    // The column entry of that kind.
    QString Kolumna;
    QString ERow;
    QString ERowStop;
    bool TezKodyDod = false;
};

// The goods whose codes a column lists, added to `znalezione`. Every tenth row with a code shows the
// percentage of the last row and asks whether to stop; false when it stopped there.
bool WyszukajTowaryZXls(TDmQORWDWykazy* wykazy, const TOpcjeTowarowZXls& opcje, TPostep* postep,
                        TMacSetOfIntegers& znalezione);
