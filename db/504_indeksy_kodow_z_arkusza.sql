-- Goods and contractors are looked up by the codes and tax ids a spreadsheet lists, one statement per
-- code: SWW as stored, PKWiU, CN code and NIP by their digits alone.

CREATE INDEX TowarIndeks1 ON Towar (Indeks1);
CREATE INDEX TowarCyfryIndeks2 ON Towar (SetNumberOnly(Indeks2));
CREATE INDEX TowarCyfryKodCN ON Towar (SetNumberOnly(KodCN));
CREATE INDEX KontrahentCyfryNIP ON Kontrahent (SetNumberOnly(NIP));
