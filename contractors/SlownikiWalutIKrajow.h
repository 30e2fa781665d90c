#pragma once

// Lends the configuration module its logistics and voivodeship dictionaries and its country list, and the
// contractor record its country look-up by code. Called with the contractor dictionaries at start.
void ZarejestrujSlownikiWalutIKrajow();
