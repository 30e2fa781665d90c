#pragma once

// Lets the configuration module show contractors by name and choose the production contractor: registers
// the contractor list of kind 2 and the name reader. The program calls it once at start.
void ZarejestrujSlownikiKonfiguracjiKontrahentow();
