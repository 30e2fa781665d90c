#pragma once

#include "platform/korvel/DateTime.h"

// A schedule start before the current minute may not be saved: it moves to today at the next whole minute,
// or stays at 23:59 when the day has no later minute. True when the start moved.
bool PrzesunPrzeszlyPoczatek(TDateTime& poczatek, TDateTime teraz);
