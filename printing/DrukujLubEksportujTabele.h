#pragma once

#include "printing/DmQORWydrukTabeli.h"

#include <QString>
#include <functional>

class TDmQORWDWykazy;

// Prints or exports a table the caller walks through its hooks. Modes: 0 print-out with preview, 1
// spreadsheet, 2 text file, 3 text file opened in the office suite, 4 PDF file, 5 spreadsheet file only
// saved. Gives the file written in modes 1, 4 and 5. A missing hook, no column, a cancelled dialog or a stop
// end it with EQORPrzerwanie.
QString DrukujLubEksportujTabele(TDmQORWDWykazy* wykazy, const QString& tytul, const QString& podtytul,
                                 const QString& nazwaPliku, int tryb, int liczbaWierszy,
                                 const TZaczepyTabeli& zaczepy);

// The save dialog of the text export, registered by the print windows; gives the file chosen, empty when
// cancelled. Tests install their own.
void UstawWyborPlikuTekstowego(std::function<QString(const QString& tytul)> wybor);

// How a written workbook is opened in the desktop's spreadsheet program, registered by the print windows.
void UstawOtwarciePlikuTabeli(std::function<void(const QString& plik)> otwarcie);

// The office suite's spreadsheet program, chosen by the user (empty when cancelled), and how a program is
// started with a file; registered by the print windows, replaced by tests.
void UstawWyborProgramuBiurowego(std::function<QString()> wybor);
void UstawUruchomienieProgramu(
    std::function<void(const QString& program, const QStringList& argumenty)> start);
// Deletes the temporary list files an earlier run left for the office program.
void UsunStarePlikiWykazu();
