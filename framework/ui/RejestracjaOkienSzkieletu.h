#pragma once

// The framework's windows behind the data modules' seams: the progress window, the context filters' editor
// and the quantity and price dialog. The program's start-up calls it once.
void ZarejestrujOknaSzkieletu();
