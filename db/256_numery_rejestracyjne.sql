-- Vehicle registration numbers of contractors. NrFormat is the number
-- without spaces, NrWpisany as entered; with WyborKart 1 the number is tied
-- to the cards listed in NrRejKarta.

CREATE TABLE IF NOT EXISTS NrRej (
    KontrId INTEGER NOT NULL,
    NrFormat VARCHAR(255) NOT NULL,
    NrWpisany VARCHAR(255) NOT NULL,
    WyborKart INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS NrRejKontrId ON NrRej (KontrId);

CREATE TABLE IF NOT EXISTS NrRejKarta (
    KontrId INTEGER NOT NULL,
    NrFormat VARCHAR(255) NOT NULL,
    KartaId INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS NrRejKartaKontrId ON NrRejKarta (KontrId);

-- The shops' copies as the shops sent them.
CREATE TABLE IF NOT EXISTS SklepNrRej (
    SklepId INTEGER NOT NULL,
    SklepKontrId INTEGER NOT NULL,
    NrFormat VARCHAR(255),
    NrWpisany VARCHAR(255),
    WyborKart INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS SklepNrRejKontr ON SklepNrRej (SklepId, SklepKontrId);

CREATE TABLE IF NOT EXISTS SklepNrRejKarta (
    SklepId INTEGER NOT NULL,
    SklepKontrId INTEGER NOT NULL,
    NrFormat VARCHAR(255),
    SklepKartaId INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS SklepNrRejKartaKontr ON SklepNrRejKarta (SklepId, SklepKontrId);
