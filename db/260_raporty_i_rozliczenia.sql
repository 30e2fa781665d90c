-- What the configuration checks of closed periods and the VAT-change date read:
-- the opening values of the cash report (own, and the shops' at a head office),
-- the settled days, and the lines of documents with their rate and prices.

CREATE TABLE RapWartPocz (
    RapWartPoczId @ID@,
    TypRap INTEGER NOT NULL DEFAULT 1,
    Data TIMESTAMP,
    Aktywny INTEGER NOT NULL DEFAULT 1
);
CREATE INDEX RapWartPoczData ON RapWartPocz (TypRap, Data);

CREATE TABLE SklepRapWartPocz (
    SklepRapWartPoczId @ID@,
    SklepId INTEGER,
    TypRap INTEGER NOT NULL DEFAULT 1,
    Data TIMESTAMP,
    Aktywny INTEGER NOT NULL DEFAULT 1
);
CREATE INDEX SklepRapWartPoczData ON SklepRapWartPocz (TypRap, Data);

CREATE TABLE DzienRozl (
    Dzien TIMESTAMP NOT NULL PRIMARY KEY,
    Status INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE PozDok (
    PozDokId @ID@,
    DokId INTEGER NOT NULL,
    TowId INTEGER,
    TypPoz INTEGER NOT NULL DEFAULT 0,
    Stawka INTEGER NOT NULL DEFAULT 0,
    CenaPoRab NUMERIC(15,4) NOT NULL DEFAULT 0,
    CenaDet NUMERIC(15,4) NOT NULL DEFAULT 0
);
CREATE INDEX PozDokDokId ON PozDok (DokId);
CREATE INDEX PozDokTowId ON PozDok (TowId);
