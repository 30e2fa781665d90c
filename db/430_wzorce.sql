-- Conversion templates with their loss percentage, flags and description, and positions with an order
-- number and both quantities. Nothing wrote the earlier, narrower tables, so they are rebuilt.
DROP TABLE IF EXISTS PozWz;
DROP TABLE IF EXISTS Wzorzec;
CREATE TABLE Wzorzec (
    WzId @ID@,
    TypWzorca INTEGER NOT NULL DEFAULT 0,
    Nazwa VARCHAR(120),
    Param1 INTEGER,
    Param2 INTEGER,
    Automatyczny INTEGER,
    GrupGen INTEGER,
    Opis TEXT
);
CREATE INDEX WzorzecNazwa ON Wzorzec (TypWzorca, Nazwa);
CREATE TABLE PozWz (
    WzId INTEGER NOT NULL,
    Kolejnosc INTEGER,
    TowId INTEGER NOT NULL,
    IloscPlus NUMERIC(15,4),
    IloscMinus NUMERIC(15,4)
);
CREATE INDEX PozWzWzorzec ON PozWz (WzId, Kolejnosc);
CREATE INDEX PozWzTowId ON PozWz (TowId);
