-- Goods and documents as far as the configuration module and the goods
-- buffer read them: the buffer holds every goods item with its codes and
-- refreshes the ones whose Zmiana is newer than its last load; the date of
-- the latest opening balance (document type 14) bounds the closed periods.
-- The modules of goods and documents add their further columns.

CREATE TABLE Towar (
    TowId @ID@,
    Kod VARCHAR(40),
    Nazwa VARCHAR(120),
    CKU VARCHAR(40),
    Aktywny INTEGER NOT NULL DEFAULT 1,
    Zmiana TIMESTAMP
);
CREATE INDEX TowarZmiana ON Towar (Zmiana);

CREATE TABLE Dok (
    DokId @ID@,
    TypDok INTEGER NOT NULL,
    MagId INTEGER,
    Data TIMESTAMP,
    KolejnyWDniu INTEGER NOT NULL DEFAULT 0,
    NrDok VARCHAR(60),
    Aktywny INTEGER NOT NULL DEFAULT 1,
    Zmiana TIMESTAMP
);
CREATE INDEX DokTypMag ON Dok (TypDok, MagId, Data);
