#pragma once

#include <functional>

class TDmQOREDI;

// The question before an import for a contractor with an FTP folder; the window lives above this library.
enum TWyborImportuFtp : int {
    wifAnuluj = 0,
    // Use the converter's own settings.
    wifUstawieniaSterownika = 1,
    // Fetch new files, then choose from the contractor's folder (the window's preselected choice).
    wifPobierz = 2,
    // Choose from the contractor's folder without fetching.
    wifBezPobierania = 3,
};
using TOknoImportuEdiZFtp = std::function<TWyborImportuFtp(TDmQOREDI&)>;
// Replaces the registered window; gives the one before. Without a window the preselected choice is taken.
TOknoImportuEdiZFtp UstawOknoImportuEdiZFtp(TOknoImportuEdiZFtp okno);
TWyborImportuFtp ZapytajOImportEdiZFtp(TDmQOREDI& edi);
