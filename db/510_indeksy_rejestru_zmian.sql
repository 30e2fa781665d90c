-- Every change a save registers is a row of the change log, and every index on the log costs each row one
-- more write: an import registers two or more changes per goods item. Nothing reads the log by table and
-- record, and the goods list reads it by action only for today's price changes (actions 213, 223 and 224),
-- so the one index left holds those rows alone.
DROP INDEX IF EXISTS ZmianaTabelaTabId;
DROP INDEX IF EXISTS ZmianaAkcjaZmId;
CREATE INDEX ZmianaAkcjaZmId ON Zmiana (Akcja, ZmId) WHERE Akcja IN (213, 223, 224);
