#pragma once

#include "platform/korvel/Currency.h"
#include "platform/korvel/DateTime.h"

#include <QVariant>

// Bound values of the document statements: an id below 0 is NULL, as is a date before the zero date.
QVariant IdDoBazy(int id);
QVariant DataDoBazy(TDateTime data);
// Rounded to four decimals; EQORWDError 2006 beyond what a field holds.
QVariant KwotaDoBazy(Currency kwota);
