#pragma once

#include "platform/korvel/DateTime.h"

#include <QString>

class TDmQORWDWykazy;

// Automatic numbers of new warehouse lots: one counter and one format for the database, in the NumDok row of
// numbering type 1001. A caller reads them once inside its transaction, numbers its new lots with the next
// values and stores the last value given before it commits; the read holds the row until then, so two
// callers never hand out one value twice.
inline constexpr int TypNumeruPartii = 1001;

// True when the format is set (lots are numbered).
bool OdczytajNumeracjePartii(TDmQORWDWykazy* wykazy, QString& format, int& licznik, bool* jest = nullptr);
void ZapiszLicznikPartii(TDmQORWDWykazy* wykazy, int licznik);
// Expands a lot format: \N counter, \L second value, \K goods code, \S shop, \R \r \M \D date, \\ a
// backslash.
QString ZbudujNumerPartii(TDmQORWDWykazy* wykazy, const QString& format, int licznik, int drugi,
                          TDateTime data, const QString& kodTowaru, int magId);
