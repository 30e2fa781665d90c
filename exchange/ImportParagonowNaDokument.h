#pragma once

#include <functional>

class TDmQORDokument;
class TMacSetOfIntegers;
class TQORImportParagonu;

// The window of the receipt import lives above this library and registers itself here. It shows the lines
// read into the import in the window mode (1 without, 2 with the choice of lines), transfers the chosen
// ones on OK and answers whether it did. `zbiorParagonow` tells the entry that called it. Without a
// registered window the initial marks are transferred as in mode 0.
using TOknoImportuParagonu =
    std::function<bool(TQORImportParagonu& import, int trybOkna, int kasaId, bool zbiorParagonow)>;
// Replaces the registered window; gives the one before.
TOknoImportuParagonu UstawOknoImportuParagonu(TOknoImportuParagonu okno);

// Takes the lines of receipt documents (type 21) onto the document; true when lines went onto it. On return
// the set holds only the receipts that were read.
bool ImportujParagonyNaDokument(TDmQORDokument* dokument, TMacSetOfIntegers& paragony, int kasaId,
                                TDmQORDokument* dokumentOpakowan);
// One receipt document (`zDrukarki`) or one till receipt; a refused receipt document ends with the silent
// abort.
bool ImportujParagonNaDokument(TDmQORDokument* dokument, int id, bool zDrukarki, int kasaId,
                               TDmQORDokument* dokumentOpakowan);
