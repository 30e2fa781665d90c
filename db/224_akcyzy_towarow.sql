-- The excise items of a goods item, in their order, each with its CN code and duty numbers.
ALTER TABLE TowAkcyza ADD COLUMN Kolejnosc INTEGER;
ALTER TABLE TowAkcyza ADD COLUMN KodCN VARCHAR(20);
ALTER TABLE TowAkcyza ADD COLUMN IleAkcJM NUMERIC(15,4);
ALTER TABLE TowAkcyza ADD COLUMN Sklad NUMERIC(15,4);
ALTER TABLE TowAkcyza ADD COLUMN CenaMax NUMERIC(15,4);
CREATE INDEX TowAkcyzaTowId ON TowAkcyza (TowId, Kolejnosc);
