-- Suppliers head office imposes on goods in its shops, with the per-shop
-- block flags of a goods item, and the supplier links each shop reports.

ALTER TABLE Odbiorca ADD COLUMN Zamowil NUMERIC(15,4);

CREATE TABLE IF NOT EXISTS SklepFlagi (
    SklepId INTEGER NOT NULL,
    TowId INTEGER NOT NULL,
    Zmiana TIMESTAMP,
    ZmianaIstotna TIMESTAMP,
    ZmianaTylkoCen TIMESTAMP,
    PRIMARY KEY (SklepId, TowId)
);
ALTER TABLE SklepFlagi ADD COLUMN BlokDostawcow INTEGER NOT NULL DEFAULT 0;
ALTER TABLE SklepFlagi ADD COLUMN BlokCenyZak INTEGER NOT NULL DEFAULT 0;
ALTER TABLE SklepFlagi ADD COLUMN BlokCenSp INTEGER NOT NULL DEFAULT 0;
ALTER TABLE SklepFlagi ADD COLUMN BlokZmian INTEGER NOT NULL DEFAULT 0;

CREATE TABLE IF NOT EXISTS SklepNarzDost (
    SklepId INTEGER NOT NULL,
    TowId INTEGER NOT NULL,
    KontrId INTEGER NOT NULL,
    PRIMARY KEY (SklepId, TowId, KontrId)
);

CREATE TABLE IF NOT EXISTS SklepDost (
    SklepId INTEGER NOT NULL,
    SklepTowId INTEGER NOT NULL,
    SklepKontrId INTEGER NOT NULL,
    PRIMARY KEY (SklepId, SklepTowId, SklepKontrId)
);
