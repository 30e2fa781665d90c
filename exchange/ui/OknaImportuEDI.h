#pragma once

// Registers the windows of the EDI import: the FTP question, the file list and the goods identification.
void ZarejestrujOknaImportuEDI();
