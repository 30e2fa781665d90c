#pragma once

// The program's own registration: every folder's start-up function, in the folders' order, so that each seam
// a higher folder fills for a lower one is filled before the first window opens. trelvo's start calls it
// once; the test of the seams still open calls it too.
void ZarejestrujUslugiProgramu();
