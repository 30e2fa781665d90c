#pragma once

// The exchange windows behind the imports' seams: the spreadsheet import, the import questions, the EDI
// windows, the receipt import and the lot windows. The program's start-up calls it once.
void ZarejestrujOknaWymiany();
