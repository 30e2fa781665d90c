-- Every change a save registers is a row of the change log, and every index on the log costs each row one
-- more write: an import registers two or more changes per goods item. Nothing reads the log by table and
-- record, and the goods list reads it by action only for today's price changes (actions 213, 223 and 224),
-- so the one index left holds those rows alone. Its condition is written with equalities: a list after IN
-- would have the embedded engine build a table of the list for every row inserted.
DROP INDEX IF EXISTS ZmianaTabelaTabId;
DROP INDEX IF EXISTS ZmianaAkcjaZmId;
CREATE INDEX ZmianaAkcjaZmId ON Zmiana (Akcja, ZmId) WHERE Akcja = 213 OR Akcja = 223 OR Akcja = 224;
