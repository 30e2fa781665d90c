#pragma once

class TDmQORDokument;

// The EDI kind a document is exported and imported as, from its type and, for some types, its first option.
int RodzajEdiDokumentu(int typDok, int opcja1);
int RodzajEdiDokumentu(TDmQORDokument& dokument);
