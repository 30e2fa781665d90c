-- The prices head office imposes on a shop under remote price management; null when not imposed.
ALTER TABLE SklepFlagi ADD COLUMN NarzCenaZak NUMERIC(15,4);
ALTER TABLE SklepFlagi ADD COLUMN NarzCenaDet NUMERIC(15,4);
ALTER TABLE SklepFlagi ADD COLUMN NarzCenaHurt NUMERIC(15,4);
ALTER TABLE SklepFlagi ADD COLUMN NarzCenaNoc NUMERIC(15,4);
ALTER TABLE SklepFlagi ADD COLUMN NarzCenaDod NUMERIC(15,4);
