#pragma once

// The goods dictionaries' windows: their list windows, their edit forms and the goods card's parameter panel.
// The goods windows' start-up calls it.
void ZarejestrujOknaSlownikowTowarow();
