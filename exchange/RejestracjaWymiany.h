#pragma once

// What the exchange area lends the folders below it: the stock-taking collector's import. The program's
// start-up calls it once.
void ZarejestrujUslugiWymiany();
