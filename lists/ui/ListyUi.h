#pragma once

// Registers what the lists' window library gives the lists: the background list window. The program's start
// calls it once, before any list is shown.
void ZarejestrujListyUi();
