-- Most goods have no article, category, CKU or sheet codes, and every goods insert paid an index entry for
-- each of them all the same. A look-up names the value it looks for (the code look-ups say that it is not
-- empty), so these indexes need only the goods that have one.
DROP INDEX IF EXISTS TowarArtId;
CREATE INDEX TowarArtId ON Towar (ArtId) WHERE ArtId IS NOT NULL;
DROP INDEX IF EXISTS TowarKatId;
CREATE INDEX TowarKatId ON Towar (KatId) WHERE KatId IS NOT NULL;
DROP INDEX IF EXISTS TowarCKU;
CREATE INDEX TowarCKU ON Towar (CKU) WHERE CKU <> '';
DROP INDEX IF EXISTS TowarIndeks1;
CREATE INDEX TowarIndeks1 ON Towar (Indeks1) WHERE Indeks1 <> '';
DROP INDEX IF EXISTS TowarCyfryIndeks2;
CREATE INDEX TowarCyfryIndeks2 ON Towar (SetNumberOnly(Indeks2)) WHERE SetNumberOnly(Indeks2) <> '';
DROP INDEX IF EXISTS TowarCyfryKodCN;
CREATE INDEX TowarCyfryKodCN ON Towar (SetNumberOnly(KodCN)) WHERE SetNumberOnly(KodCN) <> '';
