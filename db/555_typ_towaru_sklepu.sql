-- A shop's copy of a goods item keeps the goods type, so that the stock compared across shops leaves out
-- the shop's services.
ALTER TABLE SklepTowar ADD COLUMN IF NOT EXISTS TypTowaru INTEGER NOT NULL DEFAULT 0;
