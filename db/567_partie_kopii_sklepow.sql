-- The lot rows of the receipts a shop sends up, kept at head office beside the copy's lines: a shop copy's
-- lines show their lot kind, features and expiry date from here as an own document's do from Partia. Filled
-- by replication, read only here; the goods are numbered as in the shop. The statement may run again over a
-- database that has had it.

CREATE TABLE IF NOT EXISTS SklepPartia (
    SklepId INTEGER NOT NULL,
    SklepDokId INTEGER NOT NULL,
    Kolejnosc INTEGER NOT NULL,
    TypPartii INTEGER NOT NULL DEFAULT 0,
    SklepTowId INTEGER,
    Pozostalo NUMERIC(15,4) NOT NULL DEFAULT 0,
    Cecha1 VARCHAR(255),
    Cecha2 VARCHAR(255),
    DataWazn TIMESTAMP,
    PRIMARY KEY (SklepId, SklepDokId, Kolejnosc)
);
