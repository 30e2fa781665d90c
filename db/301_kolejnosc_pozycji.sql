-- The order of a document's lines: the supplier price a contractor link takes from a document is that of
-- its last line of the goods.
ALTER TABLE PozDok ADD COLUMN Kolejnosc INTEGER NOT NULL DEFAULT 0;
