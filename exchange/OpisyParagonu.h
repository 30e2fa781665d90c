#pragma once

#include "documents/OpisKarty.h"
#include "platform/korvel/DateTime.h"

#include <QString>

// Texts that tie a document to the receipts it was made from.

// The reference a document line keeps (line text 11) to the receipt line it was taken from: "P" (till
// receipt) or "D" (receipt document), the id, the line number (one less for a till receipt), and four fields;
// empty when the id or the line number is negative.
QString ZbudujDaneParagonu(bool zParagonu, int id, int numerPozycji, const QString& pole4, TDateTime data,
                           const QString& pole6, const QString& pole7);
