-- Saving a producer reads its goods by producer; without an index that read walks every goods item, once
-- for each record of a goods import that names a producer.
CREATE INDEX IF NOT EXISTS TowarProducent ON Towar (Producent);
