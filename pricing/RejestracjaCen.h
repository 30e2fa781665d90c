#pragma once

// What the pricing area lends the folders below it: the schedule-entry record, its delete and its restore,
// which the background list of entries calls, and the contractor discounts saved with the contractor. The
// program's start-up calls it once.
void ZarejestrujUslugiCen();
