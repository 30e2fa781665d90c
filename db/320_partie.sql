-- Warehouse lots, their extra texts, their stock at the end of settled days and the replicas of shops' lots.
-- Work with lots is in force only in a database that holds upgrade mark 117 in UpgradeBazy; a new database
-- has the tables but not the mark.

CREATE TABLE UpgradeBazy (
    NrUpgrade INTEGER NOT NULL PRIMARY KEY
);

-- Status: 0 deleted, 1 open, any other value closed.
CREATE TABLE PrtMag (
    TowId INTEGER NOT NULL,
    PMId INTEGER NOT NULL,
    MagId INTEGER,
    Status INTEGER NOT NULL DEFAULT 1,
    Data TIMESTAMP,
    KolejnyWDniu INTEGER,
    NrPozycji INTEGER,
    KontrId INTEGER,
    NrDostawy VARCHAR(60),
    NrPartii VARCHAR(60),
    DataWazn TIMESTAMP,
    CenaZak NUMERIC(15,4) NOT NULL DEFAULT 0,
    Stawka INTEGER,
    Dostarczono NUMERIC(15,4) NOT NULL DEFAULT 0,
    Pozostalo NUMERIC(15,4) NOT NULL DEFAULT 0,
    Rezerwacja NUMERIC(15,4),
    Zmiana TIMESTAMP,
    PRIMARY KEY (TowId, PMId)
);
CREATE INDEX PrtMagNrPartii ON PrtMag (NrPartii);
CREATE INDEX PrtMagZmiana ON PrtMag (Zmiana);

CREATE TABLE SklepPrtMag (
    SklepId INTEGER NOT NULL,
    SklepTowId INTEGER NOT NULL,
    PMId INTEGER NOT NULL,
    SklepMagId INTEGER,
    Status INTEGER NOT NULL DEFAULT 1,
    Data TIMESTAMP,
    KolejnyWDniu INTEGER,
    NrPozycji INTEGER,
    SklepKontrId INTEGER,
    NrDostawy VARCHAR(60),
    NrPartii VARCHAR(60),
    DataWazn TIMESTAMP,
    CenaZak NUMERIC(15,4) NOT NULL DEFAULT 0,
    Stawka INTEGER,
    Dostarczono NUMERIC(15,4) NOT NULL DEFAULT 0,
    Pozostalo NUMERIC(15,4) NOT NULL DEFAULT 0,
    Rezerwacja NUMERIC(15,4),
    Zmiana TIMESTAMP,
    PRIMARY KEY (SklepId, SklepTowId, PMId)
);

-- One link per lot, meaning and document line; the lot's links and a document's links are both looked up.
CREATE UNIQUE INDEX RozPrtMagKlucz ON RozPrtMag (TowId, PMId, Znaczenie, DokId, Kolejnosc);

CREATE TABLE SklepRozPrtMag (
    SklepId INTEGER NOT NULL,
    SklepTowId INTEGER NOT NULL,
    PMId INTEGER NOT NULL,
    Znaczenie INTEGER NOT NULL,
    SklepDokId INTEGER NOT NULL,
    Kolejnosc INTEGER NOT NULL,
    IloscPrt NUMERIC(15,4),
    Dzien TIMESTAMP,
    PRIMARY KEY (SklepId, SklepTowId, PMId, Znaczenie, SklepDokId, Kolejnosc)
);
CREATE INDEX SklepRozPrtMagDok ON SklepRozPrtMag (SklepId, SklepDokId, Kolejnosc);

-- TypDanych: 0 copy marker, 101..104 descriptions, 1101..1104 the first delivery.
CREATE TABLE SzczegPrtMag (
    TowId INTEGER NOT NULL,
    PMId INTEGER NOT NULL,
    TypDanych INTEGER NOT NULL,
    Tekst VARCHAR(255),
    PRIMARY KEY (TowId, PMId, TypDanych)
);

CREATE TABLE SklepSzczegPrtMag (
    SklepId INTEGER NOT NULL,
    SklepTowId INTEGER NOT NULL,
    PMId INTEGER NOT NULL,
    TypDanych INTEGER NOT NULL,
    Tekst VARCHAR(255),
    PRIMARY KEY (SklepId, SklepTowId, PMId, TypDanych)
);

CREATE TABLE StanPrtMag (
    Dzien TIMESTAMP NOT NULL,
    TowId INTEGER NOT NULL,
    PMId INTEGER NOT NULL,
    StanPrt NUMERIC(15,4) NOT NULL DEFAULT 0,
    PRIMARY KEY (Dzien, TowId, PMId)
);
CREATE INDEX StanPrtMagPartia ON StanPrtMag (TowId, PMId);
