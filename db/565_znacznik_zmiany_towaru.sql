-- The goods rows changed since a moment are found by their change stamp. An index on Towar.Zmiana would
-- make every goods update, a price update too, write all of the goods' indexes on the server, as no update
-- that changes an indexed column stays on its page there. So the stamp is indexed in a table of its own,
-- one row per goods item, which triggers keep equal to Towar.Zmiana on every insert, update and delete,
-- whoever writes the goods; the readers of changes find the goods through it, and Towar.Zmiana itself is
-- written and read as before. A stamp row left by a goods item's id that changed matches no goods row, so
-- it does no harm. Every statement may run again over a database that has had it.

CREATE TABLE IF NOT EXISTS ZnacznikZmianyTowaru (
    TowId INTEGER NOT NULL PRIMARY KEY,
    Zmiana TIMESTAMP
);
CREATE INDEX IF NOT EXISTS ZnacznikZmianyTowaruZmiana ON ZnacznikZmianyTowaru (Zmiana);

INSERT INTO ZnacznikZmianyTowaru (TowId, Zmiana)
SELECT TowId, Zmiana FROM Towar WHERE true
ON CONFLICT (TowId) DO UPDATE SET Zmiana = excluded.Zmiana;

DROP INDEX IF EXISTS TowarZmiana;

-- @postgres
-- One run of the trigger a statement, not one a row: a batch's merged update of thousands of goods pays
-- for one upsert of their stamps.
CREATE OR REPLACE FUNCTION ZnacznikZmianyTowaruZapis() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    INSERT INTO ZnacznikZmianyTowaru (TowId, Zmiana)
    SELECT TowId, Zmiana FROM nowe
    ON CONFLICT (TowId) DO UPDATE SET Zmiana = excluded.Zmiana
    WHERE ZnacznikZmianyTowaru.Zmiana IS DISTINCT FROM excluded.Zmiana;
    RETURN NULL;
END
$$;

CREATE OR REPLACE FUNCTION ZnacznikZmianyTowaruUsuniecie() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    DELETE FROM ZnacznikZmianyTowaru Z USING stare S WHERE Z.TowId = S.TowId;
    RETURN NULL;
END
$$;

CREATE OR REPLACE TRIGGER ZnacznikZmianyTowaruPoDodaniu AFTER INSERT ON Towar
REFERENCING NEW TABLE AS nowe FOR EACH STATEMENT EXECUTE FUNCTION ZnacznikZmianyTowaruZapis();
CREATE OR REPLACE TRIGGER ZnacznikZmianyTowaruPoZmianie AFTER UPDATE ON Towar
REFERENCING NEW TABLE AS nowe FOR EACH STATEMENT EXECUTE FUNCTION ZnacznikZmianyTowaruZapis();
CREATE OR REPLACE TRIGGER ZnacznikZmianyTowaruPoUsunieciu AFTER DELETE ON Towar
REFERENCING OLD TABLE AS stare FOR EACH STATEMENT EXECUTE FUNCTION ZnacznikZmianyTowaruUsuniecie();

-- Room on each page for the new version of each of its rows, so that an update that changes no indexed
-- column stays on its page and writes no index, even in a run that updates every goods item (a price list):
-- the old versions go only when the batch's transaction has ended. With less room most of such a run's rows
-- move to other pages and write every index. Pages written from now on keep the room; those of a stored
-- table get it as they are rewritten.
ALTER TABLE Towar SET (fillfactor = 50);
ANALYZE ZnacznikZmianyTowaru;
-- @koniec

-- @sqlite
CREATE TRIGGER IF NOT EXISTS ZnacznikZmianyTowaruPoDodaniu AFTER INSERT ON Towar
BEGIN
    INSERT INTO ZnacznikZmianyTowaru (TowId, Zmiana) VALUES (NEW.TowId, NEW.Zmiana)
    ON CONFLICT (TowId) DO UPDATE SET Zmiana = excluded.Zmiana;
END;
CREATE TRIGGER IF NOT EXISTS ZnacznikZmianyTowaruPoZmianie AFTER UPDATE OF TowId, Zmiana ON Towar
WHEN NEW.Zmiana IS NOT OLD.Zmiana OR NEW.TowId IS NOT OLD.TowId
BEGIN
    INSERT INTO ZnacznikZmianyTowaru (TowId, Zmiana) VALUES (NEW.TowId, NEW.Zmiana)
    ON CONFLICT (TowId) DO UPDATE SET Zmiana = excluded.Zmiana;
END;
CREATE TRIGGER IF NOT EXISTS ZnacznikZmianyTowaruPoUsunieciu AFTER DELETE ON Towar
BEGIN
    DELETE FROM ZnacznikZmianyTowaru WHERE TowId = OLD.TowId;
END;
-- @koniec
