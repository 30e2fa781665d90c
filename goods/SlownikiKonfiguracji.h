#pragma once

// Lets the configuration module show and choose units, assortments and warehouses by name: registers the
// goods lists it keeps for its dictionary parameters. The program calls it once at start.
void ZarejestrujSlownikiKonfiguracji();
