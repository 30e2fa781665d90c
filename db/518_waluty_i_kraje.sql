-- Currencies with their rates, abbreviations and exchange-rate history; countries with their currency, flag
-- picture and VAT rates.
ALTER TABLE Waluta ADD COLUMN IF NOT EXISTS Kurs NUMERIC(15,4);
ALTER TABLE Waluta ADD COLUMN IF NOT EXISTS KursZak NUMERIC(15,4);
ALTER TABLE Waluta ADD COLUMN IF NOT EXISTS Spread NUMERIC(15,4);
ALTER TABLE Waluta ADD COLUMN IF NOT EXISTS SpreadZak NUMERIC(15,4);
ALTER TABLE Waluta ADD COLUMN IF NOT EXISTS Aktywny INTEGER NOT NULL DEFAULT 1;
ALTER TABLE Waluta ADD COLUMN IF NOT EXISTS Skrot1 VARCHAR(10);
ALTER TABLE Waluta ADD COLUMN IF NOT EXISTS Skrot100 VARCHAR(10);
ALTER TABLE Waluta ADD COLUMN IF NOT EXISTS UkrycNaKasie INTEGER NOT NULL DEFAULT 0;

-- At most one row per currency and day; a side (sales or purchase) is present while its effective rate is.
CREATE TABLE IF NOT EXISTS KursWaluty (
    WalId INTEGER NOT NULL,
    Data TIMESTAMP NOT NULL,
    KursZr NUMERIC(15,4),
    Spread NUMERIC(15,4),
    Kurs NUMERIC(15,4),
    NrTabeli VARCHAR(60),
    KursZakZr NUMERIC(15,4),
    SpreadZak NUMERIC(15,4),
    KursZak NUMERIC(15,4),
    NrTabeliZak VARCHAR(60),
    PRIMARY KEY (WalId, Data)
);

ALTER TABLE Kraj ADD COLUMN IF NOT EXISTS WalId INTEGER;
ALTER TABLE Kraj ADD COLUMN IF NOT EXISTS ZdjecieFlagi VARCHAR(100);

CREATE TABLE IF NOT EXISTS KrajStawka (
    KrajId INTEGER NOT NULL,
    Stawka INTEGER
);
CREATE INDEX IF NOT EXISTS KrajStawkaKrajId ON KrajStawka (KrajId);
