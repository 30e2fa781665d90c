-- Users of the chain's shops kept at head office with their rights and till and warehouse links, the users'
-- panels, and the shops' replicas of their users, rights, links, roles and warehouses. Shop users' log-in
-- passwords live only as salted hashes in HasloSkrot; HasloPrepaid is enciphered.
CREATE TABLE IF NOT EXISTS UzNaSklep (
    UzNSId @ID@,
    SklepId INTEGER NOT NULL,
    SklepUzId INTEGER,
    Identyfikator VARCHAR(40) NOT NULL,
    Nazwisko VARCHAR(120),
    Haslo VARCHAR(255),
    HasloSkrot VARCHAR(255),
    Aktywny INTEGER NOT NULL DEFAULT 1,
    NrKasjera INTEGER,
    KodKasjera VARCHAR(40),
    Jezyk VARCHAR(10),
    IdentPrepaid VARCHAR(40),
    HasloPrepaid VARCHAR(255),
    Rola INTEGER,
    RolaKasjera INTEGER,
    Zmiana TIMESTAMP,
    WymusZmianeHasla TIMESTAMP
);
CREATE UNIQUE INDEX IF NOT EXISTS UzNaSklepIdentyfikator ON UzNaSklep (SklepId, Identyfikator);

CREATE TABLE IF NOT EXISTS UprawnienieNaSklep (
    UzNSId INTEGER NOT NULL,
    Rodzaj INTEGER NOT NULL,
    UzId INTEGER,
    PRIMARY KEY (UzNSId, Rodzaj)
);

CREATE TABLE IF NOT EXISTS PowiazanieUzNaSklep (
    UzNSId INTEGER NOT NULL,
    RodzajPow INTEGER NOT NULL,
    Id INTEGER NOT NULL,
    PRIMARY KEY (UzNSId, RodzajPow, Id)
);

CREATE TABLE IF NOT EXISTS Panel (
    PanelId @ID@,
    UzId INTEGER,
    UzNSId INTEGER,
    Rodzaj INTEGER NOT NULL DEFAULT 0,
    Nazwa VARCHAR(120),
    Aktywny INTEGER NOT NULL DEFAULT 1,
    T INTEGER,
    L INTEGER,
    H INTEGER,
    W INTEGER,
    TypAplikacji INTEGER,
    Param1 VARCHAR(255),
    Zmiana TIMESTAMP
);
CREATE INDEX IF NOT EXISTS PanelUzId ON Panel (UzId);
CREATE INDEX IF NOT EXISTS PanelUzNSId ON Panel (UzNSId);

CREATE TABLE IF NOT EXISTS PanelParam (
    PanelId INTEGER NOT NULL,
    ParNazwa VARCHAR(60) NOT NULL,
    ParWartosc VARCHAR(255),
    PRIMARY KEY (PanelId, ParNazwa)
);

ALTER TABLE SklepUzytkownik ADD COLUMN IF NOT EXISTS Haslo VARCHAR(255);
ALTER TABLE SklepUzytkownik ADD COLUMN IF NOT EXISTS HasloSkrot VARCHAR(255);
ALTER TABLE SklepUzytkownik ADD COLUMN IF NOT EXISTS Aktywny INTEGER NOT NULL DEFAULT 1;
ALTER TABLE SklepUzytkownik ADD COLUMN IF NOT EXISTS NrKasjera INTEGER;
ALTER TABLE SklepUzytkownik ADD COLUMN IF NOT EXISTS KodKasjera VARCHAR(40);
ALTER TABLE SklepUzytkownik ADD COLUMN IF NOT EXISTS Jezyk VARCHAR(10);
ALTER TABLE SklepUzytkownik ADD COLUMN IF NOT EXISTS Opiekun INTEGER NOT NULL DEFAULT 0;
ALTER TABLE SklepUzytkownik ADD COLUMN IF NOT EXISTS IdentPrepaid VARCHAR(40);
ALTER TABLE SklepUzytkownik ADD COLUMN IF NOT EXISTS HasloPrepaid VARCHAR(255);
ALTER TABLE SklepUzytkownik ADD COLUMN IF NOT EXISTS Rola INTEGER;
ALTER TABLE SklepUzytkownik ADD COLUMN IF NOT EXISTS RolaKasjera INTEGER;
ALTER TABLE SklepUzytkownik ADD COLUMN IF NOT EXISTS Zmiana TIMESTAMP;

CREATE TABLE IF NOT EXISTS SklepUprawnienie (
    SklepId INTEGER NOT NULL,
    SklepUzId INTEGER NOT NULL,
    Rodzaj INTEGER NOT NULL,
    PRIMARY KEY (SklepId, SklepUzId, Rodzaj)
);

CREATE TABLE IF NOT EXISTS SklepPowiazanieUz (
    SklepId INTEGER NOT NULL,
    SklepUzId INTEGER NOT NULL,
    RodzajPow INTEGER NOT NULL,
    Id INTEGER NOT NULL,
    PRIMARY KEY (SklepId, SklepUzId, RodzajPow, Id)
);

CREATE TABLE IF NOT EXISTS SklepRola (
    SklepId INTEGER NOT NULL,
    SklepRolaId INTEGER NOT NULL,
    CentrRolaId INTEGER,
    Typ INTEGER NOT NULL DEFAULT 0,
    Nazwa VARCHAR(120),
    PRIMARY KEY (SklepId, SklepRolaId)
);
