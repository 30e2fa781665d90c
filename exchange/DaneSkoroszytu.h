#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

// What a reader takes out of a workbook file: the sheets in workbook order with their stored cells, the
// texts the cells point to and the number formats of the cell styles. Memory grows with the stored cells
// only, never with the used area.
struct TDaneSkoroszytu {
    struct TKomorka {
        int32_t Kolumna = 0;   // from 1
        uint16_t Styl = 0;     // index into NumeryFormatow
        unsigned char Rodzaj = 0; // TWartoscKomorki::TRodzaj
        bool Formula = false;
        // A number, a truth value (0/1), or the index of the text in Teksty for texts and errors.
        double Wartosc = 0;
    };
    struct TWiersz {
        int32_t Numer = 0; // from 1
        std::vector<TKomorka> Komorki; // in column order
    };
    struct TArkusz {
        QString Nazwa;
        std::vector<TWiersz> Wiersze; // in row order
    };

    std::vector<TArkusz> Arkusze;
    QStringList Teksty;
    // Number-format text of each cell style.
    QStringList FormatyStylow;
    // Name of the workbook's first font, the one its default style uses; empty when the file names none.
    QString Czcionka;
    bool Data1904 = false;

    // Puts every sheet's rows and cells in order and merges repeated ones (the last stored wins).
    void Uporzadkuj();
    // The number-format text of a built-in format id; "General" for an unknown one.
    static QString FormatWbudowany(int id);
};
