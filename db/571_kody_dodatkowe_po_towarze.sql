-- A code or short name that several goods items hold as an extra code is looked up for the lowest goods id
-- among them: the extra codes are indexed by it beside the code and the short name, so that the look-up reads
-- the first entry of the index instead of sorting the code's entries at every record. The indexes of the code
-- and of the short name alone are left to these, which serve them as well. Every statement may run again over
-- a database that has had it.
CREATE INDEX IF NOT EXISTS KodDodKodTowId ON KodDod (Kod, TowId);
CREATE INDEX IF NOT EXISTS KodDodSkrotTowId ON KodDod (Skrot, TowId);
DROP INDEX IF EXISTS KodDodKod;
DROP INDEX IF EXISTS KodDodSkrot;
