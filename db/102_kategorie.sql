-- Goods categories with their ordered description parameters and defaults,
-- the parameters with their listed values, and the goods' values.
CREATE TABLE Parametr (
    ParId @ID@,
    Nazwa VARCHAR(60),
    TypPar INTEGER NOT NULL DEFAULT 0,
    WartMin INTEGER NOT NULL DEFAULT 0,
    WartMax INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE ParWartosc (
    ParId INTEGER NOT NULL,
    Wartosc INTEGER NOT NULL,
    KolejnoscListy INTEGER NOT NULL DEFAULT 0,
    Tekst VARCHAR(40),
    PRIMARY KEY (ParId, Wartosc)
);

CREATE TABLE Kategoria (
    KatId @ID@,
    Nazwa VARCHAR(60)
);

CREATE TABLE KatParam (
    KatId INTEGER NOT NULL,
    ParId INTEGER NOT NULL,
    Kolejnosc INTEGER NOT NULL DEFAULT 0,
    WartDom INTEGER,
    PRIMARY KEY (KatId, ParId)
);
CREATE INDEX KatParamParId ON KatParam (ParId);

CREATE TABLE TowWartosc (
    TowId INTEGER NOT NULL,
    ParId INTEGER NOT NULL,
    Wartosc INTEGER,
    PRIMARY KEY (TowId, ParId)
);
CREATE INDEX TowWartoscParId ON TowWartosc (ParId);

ALTER TABLE Towar ADD COLUMN KatId INTEGER;
CREATE INDEX TowarKatId ON Towar (KatId);
