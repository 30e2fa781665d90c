#pragma once

// Registers what the lists' window library gives the lists: the background list window, and the template
// choice in the background document list for the documents folder. The program's start calls it once, before
// any list is shown.
void ZarejestrujListyUi();
