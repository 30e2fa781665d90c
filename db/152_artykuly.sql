-- Articles: the size variants of one goods share an article (Towar.ArtId);
-- the shops' copies of articles and their goods map read as shop copies.
CREATE TABLE Artykul (
    ArtId INTEGER PRIMARY KEY,
    ArtNazwa VARCHAR(120),
    GlownyTowId INTEGER
);

ALTER TABLE Towar ADD COLUMN ArtId INTEGER;
ALTER TABLE Towar ADD COLUMN ZmianaIstotna TIMESTAMP;
CREATE INDEX TowarArtId ON Towar (ArtId);

CREATE TABLE IF NOT EXISTS SklepArtykul (
    SklepId INTEGER NOT NULL,
    SklepArtId INTEGER NOT NULL,
    ArtNazwa VARCHAR(120),
    GlownySklepTowId INTEGER,
    PRIMARY KEY (SklepId, SklepArtId)
);

CREATE TABLE IF NOT EXISTS SklepTowar (
    SklepId INTEGER NOT NULL,
    SklepTowId INTEGER NOT NULL,
    TowId INTEGER,
    PRIMARY KEY (SklepId, SklepTowId)
);
