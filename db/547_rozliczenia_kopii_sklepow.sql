-- A shop's settlements keep their order and the VAT settled, as the settling document's list shows them.
ALTER TABLE SklepRozlicza ADD COLUMN IF NOT EXISTS Kolejnosc INTEGER;
ALTER TABLE SklepRozlicza ADD COLUMN IF NOT EXISTS RozliczeniePodatku NUMERIC(15,4);
