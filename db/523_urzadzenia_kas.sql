-- Shop devices: their parameters and service orders, the payment forms of the point-of-sale program and the
-- forms switched off per device, and the columns a shop's copy of a device carries.
CREATE TABLE IF NOT EXISTS KasPar (
    KasaId INTEGER NOT NULL,
    ParNazwa VARCHAR(120) NOT NULL,
    ParWartosc TEXT
);
CREATE INDEX IF NOT EXISTS KasParKasaId ON KasPar (KasaId, ParNazwa);

CREATE TABLE IF NOT EXISTS FormaPlatnKasix7 (
    FormaId @ID@,
    Nazwa VARCHAR(60),
    Typ INTEGER NOT NULL DEFAULT 0,
    Reszta INTEGER NOT NULL DEFAULT 0,
    Autoryzacja INTEGER NOT NULL DEFAULT 0,
    SerwisPlatniczy VARCHAR(40),
    Kolejnosc INTEGER NOT NULL DEFAULT 0,
    Aktywny INTEGER NOT NULL DEFAULT 1,
    Zmiana TIMESTAMP
);

CREATE TABLE IF NOT EXISTS KasaFormaPlatn (
    FormaId INTEGER NOT NULL,
    KasaId INTEGER NOT NULL,
    Aktywny INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS KasaFormaPlatnKasaId ON KasaFormaPlatn (KasaId);

ALTER TABLE SklepKasa ADD COLUMN IF NOT EXISTS MagId INTEGER;
ALTER TABLE SklepKasa ADD COLUMN IF NOT EXISTS Rodzaj INTEGER NOT NULL DEFAULT 1;
ALTER TABLE SklepKasa ADD COLUMN IF NOT EXISTS Typ VARCHAR(120);
ALTER TABLE SklepKasa ADD COLUMN IF NOT EXISTS Aktywny INTEGER NOT NULL DEFAULT 1;
ALTER TABLE SklepKasa ADD COLUMN IF NOT EXISTS Stanowisko VARCHAR(120);
ALTER TABLE SklepKasa ADD COLUMN IF NOT EXISTS NrUnikatowy VARCHAR(60);
