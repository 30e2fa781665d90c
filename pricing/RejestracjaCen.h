#pragma once

// What the pricing area lends the folders below it: the schedule-entry record, its delete and its restore,
// which the background list of entries calls. The program's start-up calls it once.
void ZarejestrujUslugiCen();
