#pragma once

// The pricing windows the records open: the schedule entry's edit window. The program's start-up calls it
// once.
void ZarejestrujOknaCen();
