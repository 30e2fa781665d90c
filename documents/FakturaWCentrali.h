#pragma once

#include "platform/korvel/DateTime.h"

#include <QString>

// A head-office invoice recorded on a shop document as "date;number", the date in the compact date form.
// False when there is no ";" or the date cannot be read; then neither output is meaningful.
bool RozbierzFaktureWCentrali(const QString& tekst, TDateTime& data, QString& numer);
