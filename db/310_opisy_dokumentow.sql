-- A document's VAT breakdown, its rules with their loyalty accounts and the
-- time its points last changed; user payment forms; till receipts with their
-- positions; and the shop copies of the breakdown and the rules that head
-- office keeps (read only).

ALTER TABLE Dok ADD COLUMN ZmianaPkt TIMESTAMP;

-- One row per VAT rate (hundredths of a percent, -1 exempt).
CREATE TABLE RozbicieDok (
    DokId INTEGER NOT NULL,
    Stawka INTEGER NOT NULL,
    Netto NUMERIC(15,4) NOT NULL DEFAULT 0,
    Podatek NUMERIC(15,4) NOT NULL DEFAULT 0,
    NettoDet NUMERIC(15,4) NOT NULL DEFAULT 0,
    PodatekDet NUMERIC(15,4) NOT NULL DEFAULT 0,
    PRIMARY KEY (DokId, Stawka)
);

CREATE TABLE RegulaDok (
    DokId INTEGER NOT NULL,
    RegulaId INTEGER NOT NULL,
    Kolejnosc INTEGER NOT NULL DEFAULT 0,
    Wartosc NUMERIC(15,4),
    Tekst VARCHAR(255),
    CentrRegulaId INTEGER,
    TypReguly INTEGER,
    Opcja INTEGER,
    KontoId INTEGER
);
CREATE INDEX RegulaDokDokId ON RegulaDok (DokId, RegulaId, Kolejnosc);

-- Codes 0..4 are built in; rows with such codes are ignored.
CREATE TABLE FormaPlatnosci (
    FormaPlat INTEGER NOT NULL PRIMARY KEY,
    Tekst VARCHAR(60)
);

CREATE TABLE Paragon (
    ParId @ID@,
    KasaId INTEGER,
    NrPar VARCHAR(60),
    Data TIMESTAMP
);

-- A receipt position; a document line taken from it names Kolejnosc - 1.
CREATE TABLE PozPar (
    ParId INTEGER NOT NULL,
    Kolejnosc INTEGER NOT NULL,
    TowId INTEGER,
    Ilosc NUMERIC(15,4) NOT NULL DEFAULT 0,
    PRIMARY KEY (ParId, Kolejnosc)
);

CREATE TABLE SklepRozbicieDok (
    SklepId INTEGER NOT NULL,
    SklepDokId INTEGER NOT NULL,
    Stawka INTEGER NOT NULL,
    Netto NUMERIC(15,4) NOT NULL DEFAULT 0,
    Podatek NUMERIC(15,4) NOT NULL DEFAULT 0,
    NettoDet NUMERIC(15,4) NOT NULL DEFAULT 0,
    PodatekDet NUMERIC(15,4) NOT NULL DEFAULT 0,
    PRIMARY KEY (SklepId, SklepDokId, Stawka)
);

CREATE TABLE SklepRegulaDok (
    SklepId INTEGER NOT NULL,
    SklepDokId INTEGER NOT NULL,
    SklepRegulaId INTEGER NOT NULL,
    Kolejnosc INTEGER NOT NULL DEFAULT 0,
    RegulaId INTEGER,
    Wartosc NUMERIC(15,4),
    Tekst VARCHAR(255),
    CentrRegulaId INTEGER,
    TypReguly INTEGER,
    Opcja INTEGER,
    KontoId INTEGER
);
CREATE INDEX SklepRegulaDokDok ON SklepRegulaDok (SklepId, SklepDokId);
