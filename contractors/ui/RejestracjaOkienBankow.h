#pragma once

// Registers the windows of banks and bank accounts and lends the contractor window the firm's own accounts
// and the bank window. Called with the contractor windows at start.
void ZarejestrujOknaBankow();
