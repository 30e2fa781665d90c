#pragma once

// The goods dictionaries' windows: their list windows and the goods card's parameter panel. The goods
// windows' start-up calls it.
void ZarejestrujOknaSlownikowTowarow();
