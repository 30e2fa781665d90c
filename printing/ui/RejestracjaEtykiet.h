#pragma once

// Registers label printing with the areas that print labels: the label printers' holder and the system and
// special label servers as the configuration module's helpers, and the entry points of the goods list, the
// goods card, the lot windows and the EDI comparison. Without a holder every entry prints nothing.
void ZarejestrujEtykiety();
