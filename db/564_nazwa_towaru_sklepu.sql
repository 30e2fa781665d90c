-- A shop's copy of a goods item keeps its name and lot handling, so that a shop's lot of goods without a
-- head-office link still shows its goods.
ALTER TABLE SklepTowar ADD COLUMN IF NOT EXISTS Nazwa VARCHAR(120);
ALTER TABLE SklepTowar ADD COLUMN IF NOT EXISTS ObslugaPartii INTEGER;
