-- Shop replicas the document lists read: the shops' settlements, users and
-- tills, and the names and numbers of the shops' bank accounts, which a
-- replica's account filter matches to head office's accounts by number.
CREATE TABLE IF NOT EXISTS SklepRozlicza (
    SklepId INTEGER NOT NULL,
    SklepDokId INTEGER NOT NULL,
    RozliczanySklepId INTEGER NOT NULL,
    RozliczanySklepDokId INTEGER NOT NULL,
    Rozliczenie NUMERIC(15,4),
    PRIMARY KEY (SklepId, SklepDokId, RozliczanySklepId, RozliczanySklepDokId)
);
CREATE INDEX IF NOT EXISTS SklepRozliczaRozliczany ON SklepRozlicza (RozliczanySklepId, RozliczanySklepDokId);

CREATE TABLE IF NOT EXISTS SklepUzytkownik (
    SklepId INTEGER NOT NULL,
    SklepUzId INTEGER NOT NULL,
    Identyfikator VARCHAR(60),
    Nazwisko VARCHAR(120),
    PRIMARY KEY (SklepId, SklepUzId)
);

CREATE TABLE IF NOT EXISTS SklepKasa (
    SklepId INTEGER NOT NULL,
    SklepKasaId INTEGER NOT NULL,
    Numer INTEGER NOT NULL DEFAULT 0,
    Nazwa VARCHAR(120),
    PRIMARY KEY (SklepId, SklepKasaId)
);

ALTER TABLE KontoBankowe ADD COLUMN IF NOT EXISTS Nazwa VARCHAR(120);
ALTER TABLE KontoBankowe ADD COLUMN IF NOT EXISTS Numer VARCHAR(60);
ALTER TABLE SklepKontoBankowe ADD COLUMN IF NOT EXISTS SklepBankId INTEGER;
ALTER TABLE SklepKontoBankowe ADD COLUMN IF NOT EXISTS Nazwa VARCHAR(120);
ALTER TABLE SklepKontoBankowe ADD COLUMN IF NOT EXISTS Numer VARCHAR(60);
