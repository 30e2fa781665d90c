-- Weighed-code templates, the extra codes of goods and the goods columns that
-- the code look-ups read. Kod is indexed so that a search for free own codes
-- reads only the codes of its prefix.
CREATE TABLE KodWazony (
    KWId @ID@,
    Prefix INTEGER,
    Nazwa VARCHAR(60),
    CzescStala INTEGER,
    WartoscWKodzie INTEGER,
    DodKontrola INTEGER,
    PrecyzjaWKodzie INTEGER,
    JMId INTEGER
);

CREATE TABLE KodDod (
    TowId INTEGER NOT NULL,
    Kod VARCHAR(40) NOT NULL,
    IleWKodzie NUMERIC(15,4)
);
CREATE INDEX KodDodKod ON KodDod (Kod);
CREATE INDEX KodDodTowId ON KodDod (TowId);

ALTER TABLE Towar ADD COLUMN AsId INTEGER;
ALTER TABLE Towar ADD COLUMN TypTowaru INTEGER NOT NULL DEFAULT 0;
ALTER TABLE Towar ADD COLUMN Indeks1 VARCHAR(40);
ALTER TABLE Towar ADD COLUMN IleWZgrzewce NUMERIC(15,4);
CREATE INDEX TowarKod ON Towar (Kod);
CREATE INDEX TowarAsId ON Towar (AsId);
