-- Document lines: the columns of a line beyond those the reports started with, line texts, the shop
-- copies of both, the lots that receipt lines define and their settlements, the links of lines to
-- warehouse lots, the rule and excise rows of a line, and the links a parked document keeps.
-- A line is addressed by (DokId, Kolejnosc); NrPozycji is only the display order.

ALTER TABLE PozDok ADD COLUMN NrPozycji INTEGER;
ALTER TABLE PozDok ADD COLUMN SklepTowId INTEGER;
ALTER TABLE PozDok ADD COLUMN IloscPlus NUMERIC(15,4) NOT NULL DEFAULT 0;
ALTER TABLE PozDok ADD COLUMN IloscMinus NUMERIC(15,4) NOT NULL DEFAULT 0;
ALTER TABLE PozDok ADD COLUMN IleWZgrzewce NUMERIC(15,4) NOT NULL DEFAULT 0;
ALTER TABLE PozDok ADD COLUMN PoziomCen INTEGER NOT NULL DEFAULT 1;
ALTER TABLE PozDok ADD COLUMN Metoda INTEGER NOT NULL DEFAULT 0;
ALTER TABLE PozDok ADD COLUMN CenaDomyslna NUMERIC(15,4) NOT NULL DEFAULT 0;
ALTER TABLE PozDok ADD COLUMN CenaPrzedRab NUMERIC(15,4) NOT NULL DEFAULT 0;
ALTER TABLE PozDok ADD COLUMN RabatProc NUMERIC(15,4) NOT NULL DEFAULT 0;
ALTER TABLE PozDok ADD COLUMN Wartosc NUMERIC(15,4) NOT NULL DEFAULT 0;
ALTER TABLE PozDok ADD COLUMN CenaMag NUMERIC(15,4) NOT NULL DEFAULT 0;
ALTER TABLE PozDok ADD COLUMN TypTowaru INTEGER NOT NULL DEFAULT 0;
ALTER TABLE PozDok ADD COLUMN Netto NUMERIC(15,4);
ALTER TABLE PozDok ADD COLUMN Podatek NUMERIC(15,4);
ALTER TABLE PozDok ADD COLUMN NietypoweSortowanie INTEGER;
CREATE INDEX PozDokKolejnosc ON PozDok (DokId, Kolejnosc);

CREATE TABLE TekstPoz (
    DokId INTEGER NOT NULL,
    Kolejnosc INTEGER NOT NULL,
    Znaczenie INTEGER NOT NULL,
    Tekst VARCHAR(255) NOT NULL,
    PRIMARY KEY (DokId, Kolejnosc, Znaczenie)
);

CREATE TABLE SklepPozDok (
    SklepId INTEGER NOT NULL,
    SklepDokId INTEGER NOT NULL,
    Kolejnosc INTEGER NOT NULL,
    NrPozycji INTEGER,
    SklepTowId INTEGER,
    TypPoz INTEGER NOT NULL DEFAULT 0,
    IloscPlus NUMERIC(15,4) NOT NULL DEFAULT 0,
    IloscMinus NUMERIC(15,4) NOT NULL DEFAULT 0,
    IleWZgrzewce NUMERIC(15,4) NOT NULL DEFAULT 0,
    PoziomCen INTEGER NOT NULL DEFAULT 1,
    Metoda INTEGER NOT NULL DEFAULT 0,
    CenaDomyslna NUMERIC(15,4) NOT NULL DEFAULT 0,
    CenaPrzedRab NUMERIC(15,4) NOT NULL DEFAULT 0,
    RabatProc NUMERIC(15,4) NOT NULL DEFAULT 0,
    CenaPoRab NUMERIC(15,4) NOT NULL DEFAULT 0,
    Wartosc NUMERIC(15,4) NOT NULL DEFAULT 0,
    CenaDet NUMERIC(15,4) NOT NULL DEFAULT 0,
    CenaMag NUMERIC(15,4) NOT NULL DEFAULT 0,
    Stawka INTEGER NOT NULL DEFAULT 0,
    TypTowaru INTEGER NOT NULL DEFAULT 0,
    Netto NUMERIC(15,4),
    Podatek NUMERIC(15,4),
    NietypoweSortowanie INTEGER,
    PRIMARY KEY (SklepId, SklepDokId, Kolejnosc)
);

CREATE TABLE SklepTekstPoz (
    SklepId INTEGER NOT NULL,
    SklepDokId INTEGER NOT NULL,
    Kolejnosc INTEGER NOT NULL,
    Znaczenie INTEGER NOT NULL,
    Tekst VARCHAR(255) NOT NULL,
    PRIMARY KEY (SklepId, SklepDokId, Kolejnosc, Znaczenie)
);

-- The lot a receipt line defines; Pozostalo is what the settling documents left of it.
CREATE TABLE Partia (
    DokId INTEGER NOT NULL,
    Kolejnosc INTEGER NOT NULL,
    TypPartii INTEGER NOT NULL DEFAULT 0,
    TowId INTEGER,
    Pozostalo NUMERIC(15,4) NOT NULL DEFAULT 0,
    Cecha1 VARCHAR(255),
    Cecha2 VARCHAR(255),
    DataWazn TIMESTAMP,
    PRIMARY KEY (DokId, Kolejnosc)
);
CREATE INDEX PartiaTowId ON Partia (TowId);

-- What a line (RozDokId, RozKolejnosc) settles of the lot of another line (PrtDokId, PrtKolejnosc).
CREATE TABLE RozliczeniePartii (
    RozDokId INTEGER NOT NULL,
    RozKolejnosc INTEGER NOT NULL,
    PrtDokId INTEGER NOT NULL,
    PrtKolejnosc INTEGER NOT NULL,
    Rozliczenie NUMERIC(15,4) NOT NULL DEFAULT 0
);
CREATE INDEX RozliczeniePartiiRoz ON RozliczeniePartii (RozDokId, RozKolejnosc);
CREATE INDEX RozliczeniePartiiPrt ON RozliczeniePartii (PrtDokId, PrtKolejnosc);

-- Links of lines to warehouse lots (TowId, PMId): 0 stock, 1 the founding line, 2 in transit,
-- 5 reservation, 6 issued.
CREATE TABLE RozPrtMag (
    TowId INTEGER NOT NULL,
    PMId INTEGER NOT NULL,
    Znaczenie INTEGER NOT NULL,
    DokId INTEGER NOT NULL,
    Kolejnosc INTEGER NOT NULL,
    IloscPrt NUMERIC(15,4),
    Dzien TIMESTAMP
);
CREATE INDEX RozPrtMagDok ON RozPrtMag (DokId, Kolejnosc);
CREATE INDEX RozPrtMagPartia ON RozPrtMag (TowId, PMId, Znaczenie);

CREATE TABLE RegulaPozDok (
    DokId INTEGER NOT NULL,
    Kolejnosc INTEGER NOT NULL,
    RegulaId INTEGER
);
CREATE INDEX RegulaPozDokDok ON RegulaPozDok (DokId, Kolejnosc);

CREATE TABLE RegulaPozDokSzczeg (
    DokId INTEGER NOT NULL,
    Kolejnosc INTEGER NOT NULL,
    RegulaId INTEGER,
    Znaczenie INTEGER,
    Wartosc NUMERIC(15,4)
);
CREATE INDEX RegulaPozDokSzczegDok ON RegulaPozDokSzczeg (DokId, Kolejnosc);

-- PozAkcyza came with the excise groups; a line's rows are addressed by its key too.
ALTER TABLE PozAkcyza ADD COLUMN Kolejnosc INTEGER NOT NULL DEFAULT 0;
CREATE INDEX PozAkcyzaDok ON PozAkcyza (DokId, Kolejnosc);

-- What a parked document links to (JakiePow: the kind of link), kept until it is taken out of parking.
CREATE TABLE DokWBufPowiazanie (
    DokId INTEGER NOT NULL,
    JakiePow INTEGER NOT NULL,
    KtorePow INTEGER NOT NULL DEFAULT 0,
    Id INTEGER,
    Param VARCHAR(255)
);
CREATE INDEX DokWBufPowiazanieDok ON DokWBufPowiazanie (DokId);

CREATE TABLE PozDokWBufPowiazanie (
    DokId INTEGER NOT NULL,
    Kolejnosc INTEGER NOT NULL,
    JakiePow INTEGER NOT NULL,
    KtorePow INTEGER NOT NULL DEFAULT 0,
    Id INTEGER,
    Param VARCHAR(255)
);
CREATE INDEX PozDokWBufPowiazanieDok ON PozDokWBufPowiazanie (DokId, Kolejnosc);
