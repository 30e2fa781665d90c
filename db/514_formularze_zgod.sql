-- Written to run again on a database that has them: an update may replay the scripts above its version.
-- Consents. The person types' forms below name them; the consents module keeps the rest of each consent.
CREATE TABLE IF NOT EXISTS Zgoda (
    ZgId @ID@,
    Nazwa VARCHAR(60),
    Aktywna INTEGER NOT NULL DEFAULT 1,
    Wersja VARCHAR(20),
    DaneOs TEXT,
    Zastosowania TEXT,
    Komentarz VARCHAR(255),
    CentrZgId INTEGER,
    Zmiana TIMESTAMP
);

-- The consent form of a person type: its consents in their order, each required or not.
CREATE TABLE IF NOT EXISTS FormZgod (
    TypOsId INTEGER NOT NULL,
    ZgId INTEGER NOT NULL,
    Kolejnosc INTEGER NOT NULL,
    Wymagana INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (TypOsId, ZgId)
);
CREATE INDEX IF NOT EXISTS FormZgodZgId ON FormZgod (ZgId);

-- The consent forms of the shops' person types, as the shops sent them.
CREATE TABLE IF NOT EXISTS SklepFormZgod (
    SklepId INTEGER NOT NULL,
    SklepTypOsId INTEGER NOT NULL,
    SklepZgId INTEGER NOT NULL,
    Kolejnosc INTEGER NOT NULL,
    Wymagana INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (SklepId, SklepTypOsId, SklepZgId)
);
