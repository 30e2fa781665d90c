#pragma once

// What the devices lend the folders below them: the device chooser and a device's description for the
// document list windows, the background cash-register filter and the receipt import. The program's start-up
// calls it once.
void ZarejestrujUslugiUrzadzen();
