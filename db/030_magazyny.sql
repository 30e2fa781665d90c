-- Warehouses and what hangs on them: the stock of every goods item in every
-- warehouse, the numbering counters of a warehouse, and the tills and shops
-- that name a warehouse (a warehouse they name cannot be deleted).

-- The registered price a new warehouse gives its stock rows.
ALTER TABLE Towar ADD COLUMN CenaEw NUMERIC(15,4) NOT NULL DEFAULT 0;

-- One row per warehouse and goods item.
CREATE TABLE Istw (
    MagId INTEGER NOT NULL,
    TowId INTEGER NOT NULL,
    StanMag NUMERIC(15,4) NOT NULL DEFAULT 0,
    BlokadaMag NUMERIC(15,4) NOT NULL DEFAULT 0,
    CenaMag NUMERIC(15,4) NOT NULL DEFAULT 0,
    StanMin NUMERIC(15,4) NOT NULL DEFAULT 0,
    StanMax NUMERIC(15,4) NOT NULL DEFAULT 0,
    PRIMARY KEY (MagId, TowId)
);
CREATE INDEX IstwTowId ON Istw (TowId);

-- Numbering counters kept per warehouse and numbering type.
CREATE TABLE NumMag (
    TypNumeru INTEGER NOT NULL,
    MagId INTEGER NOT NULL,
    Licznik INTEGER NOT NULL DEFAULT 0,
    Format VARCHAR(100),
    PRIMARY KEY (TypNumeru, MagId)
);

-- Point-of-sale devices; MagId is the warehouse a device sells from.
CREATE TABLE Kasa (
    KasaId @ID@,
    MagId INTEGER,
    Numer INTEGER NOT NULL DEFAULT 0,
    Nazwa VARCHAR(120),
    Rodzaj INTEGER NOT NULL DEFAULT 1,
    Typ VARCHAR(120),
    Aktywny INTEGER NOT NULL DEFAULT 1,
    Stanowisko VARCHAR(120),
    NrUnikatowy VARCHAR(60)
);
CREATE INDEX KasaMagId ON Kasa (MagId);

-- Shops of a chain, kept at the head office; SklepId is the id of the
-- contractor that stands for the shop.
CREATE TABLE Sklep (
    SklepId INTEGER NOT NULL PRIMARY KEY,
    NrSklepu INTEGER,
    NrSeryjny VARCHAR(60),
    OstImport TIMESTAMP,
    WymImport TIMESTAMP,
    DataBO TIMESTAMP,
    KolejnyWDniuBO INTEGER,
    PelnyImport INTEGER NOT NULL DEFAULT 0,
    OstEksport TIMESTAMP,
    PotwEksport TIMESTAMP,
    MagId INTEGER,
    Rola INTEGER,
    KrajId INTEGER
);

-- The shops' own warehouses as the shops sent them; Numer is the
-- warehouse's number in its shop.
CREATE TABLE SklepMagazyn (
    SklepId INTEGER NOT NULL,
    SklepMagId INTEGER NOT NULL,
    MagId INTEGER,
    Nazwa VARCHAR(120),
    Numer INTEGER,
    PRIMARY KEY (SklepId, SklepMagId)
);
