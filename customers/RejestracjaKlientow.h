#pragma once

// What the loyalty accounts lend the folders below them: the contractor record's accounts, saved with it,
// and its card columns. The program's start-up calls it once.
void ZarejestrujUslugiKlientow();
