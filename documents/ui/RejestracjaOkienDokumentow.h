#pragma once

// Makes the document lists open their windows.
void ZarejestrujOknaDokumentow();
