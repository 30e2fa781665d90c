#pragma once

#include <QHash>
#include <QString>

// What the checks of an import format read: the entries of the tab as typed, by control name, and the
// window's state that decides which rows apply.
struct TStanWalidacji {
    QHash<QString, QString> Pola;
    // A workbook has been chosen (its path is not empty); only then are columns tested against the sheet.
    bool WybranySkoroszyt = false;
    int IleKolumnArkusza = 0;
    // The window hands its result to a caller's handler: the price panel names single cells.
    bool ObslugaWyniku = false;
    // A document whose quantity entry lists one column per shop.
    bool IlosciDlaSklepow = false;
    // Code kind of the goods-list tab: 1 bar code, 2 SWW, 3 PKWiU, 4 CN code, 0 none.
    int RodzajWeryfikacji = 0;

    QString Pole(const QString& nazwa) const { return Pola.value(nazwa); }
};

// Checks of the import format entries before a format is saved or an import runs. Each gathers every
// finding into one message (emptied first) and answers true exactly when there is none.
bool ZwalidujFormatTowaru(const TStanWalidacji& stan, QString& komunikat);
bool ZwalidujFormatKontrahenta(const TStanWalidacji& stan, QString& komunikat);
bool ZwalidujFormatWykazuTowarow(const TStanWalidacji& stan, QString& komunikat);
