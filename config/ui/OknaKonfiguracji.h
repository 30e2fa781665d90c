#pragma once

// Registers the windows the configuration module opens through its seams: the VAT-change date dialog, the
// working mode of point-of-sale stations and the folder chooser of typed parameters. The program calls it once
// at start.
void ZarejestrujOknaKonfiguracji();
