#pragma once

#include "platform/korvel/Currency.h"

class TDmQORTowar;
class TDmQORWDWykazy;

// After the retail price of a saved goods item changed, freezes its stock in each warehouse in the user's
// re-pricing document of the day (type 19): one line per goods with the price of the morning and the
// latest one. A change back to the morning's price removes the line.
void ZapiszZamrozonaPrzecene(TDmQORWDWykazy* wykazy, TDmQORTowar& towar, Currency staraCenaDet);
