#pragma once

// Registers the windows the configuration module opens through its seams: the VAT-change date dialog, the
// working mode of point-of-sale stations and the folder chooser of typed parameters; and the configuration's
// parts of the windows below: the service password of the stations' number and the characters list searches
// skip. The program's start-up calls it once.
void ZarejestrujOknaKonfiguracji();
