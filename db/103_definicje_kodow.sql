-- Barcode definitions: the layout of structured codes that carry a goods code
-- among other characters, as components in their order.
CREATE TABLE DefinicjaKodu (
    DKId @ID@,
    Typ INTEGER NOT NULL DEFAULT 0,
    Nazwa VARCHAR(120),
    DataOd TIMESTAMP,
    DataDo TIMESTAMP,
    Aktywny INTEGER NOT NULL DEFAULT 1,
    CentrDKId INTEGER,
    Zmiana TIMESTAMP
);

CREATE TABLE SkladnikDefinicjiKodu (
    DKId INTEGER NOT NULL,
    Kolejnosc INTEGER NOT NULL,
    Rodzaj INTEGER NOT NULL DEFAULT 0,
    Dlugosc INTEGER NOT NULL DEFAULT 0,
    Tekst VARCHAR(40),
    PRIMARY KEY (DKId, Kolejnosc)
);
