#pragma once

#include <QString>

class TMPrintField;

// A field of the entry print-out's line band with its text as the print project gave it, variables still in
// it; the field is filled from it again for every goods line.
struct TQORTekstOryginalnyPola {
    TMPrintField* Pole = nullptr;
    QString Tekst;
};
