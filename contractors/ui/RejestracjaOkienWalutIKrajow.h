#pragma once

// The contractor window's countries, voivodeships, shipping kinds and couriers from their dictionaries, and
// the windows of currencies and countries. The program's start calls it with the contractor windows.
void ZarejestrujOknaWalutIKrajow();
