#pragma once

// What the documents' area lends the folders below it: the warehouses' stock buffers. The program's start-up
// calls it once.
void ZarejestrujUslugiDokumentow();
