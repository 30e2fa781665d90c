#pragma once

#include "platform/korvel/Currency.h"

// A contractor's or a till's discount fraction as these terms hold it: 4 decimals, 0 .. 0.9999, moved into
// the range silently (a contractor-discount modifier with both of its flags off).
Currency UlamekRabatu(Currency ulamek);
