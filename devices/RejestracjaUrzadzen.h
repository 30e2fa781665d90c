#pragma once

// What the devices lend the folders below them: a device's description for the document windows and the
// receipt import. The program's start-up calls it once.
void ZarejestrujUslugiUrzadzen();
