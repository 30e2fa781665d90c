#pragma once

// Lends the contractor record the saving of its bank accounts and the look-up of the firm's own accounts.
// Called with the contractor dictionaries at start.
void ZarejestrujKontaBankowe();
