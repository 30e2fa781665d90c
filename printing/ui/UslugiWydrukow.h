#pragma once

// Registers the print services with the lower folders: the print-out module as the configuration module's
// helper, the table print-out of list windows, the simple print-outs with preview, and the windows of the
// print jobs (preview, page range, settings, file choice). Called once at the program's start.
void ZarejestrujUslugiWydrukow();
