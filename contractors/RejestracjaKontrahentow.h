#pragma once

// What the contractors' area lends the folders below it: the configuration's contractor choosers and the
// contractor name reader. The program's start-up calls it once.
void ZarejestrujUslugiKontrahentow();
