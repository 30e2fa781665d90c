-- Loyalty accounts of contractors and their cards. A card is valid from
-- WaznaOd to 23:59 of WaznaDo unless cancelled (Uniewazniono) earlier.

CREATE TABLE KontoLoj (
    KontoId @ID@,
    KontrId INTEGER,
    TypKonta INTEGER NOT NULL DEFAULT 1,
    Aktywne INTEGER NOT NULL DEFAULT 1,
    Nazwa VARCHAR(120),
    StanPocz NUMERIC(15,4) NOT NULL DEFAULT 0,
    Stan NUMERIC(15,4) NOT NULL DEFAULT 0,
    ZmianaStanu TIMESTAMP,
    Zmiana TIMESTAMP,
    CentrKontoId INTEGER
);
CREATE INDEX KontoLojKontrId ON KontoLoj (KontrId);

CREATE TABLE KartaLoj (
    KartaId @ID@,
    KontoId INTEGER NOT NULL,
    TypKarty INTEGER NOT NULL DEFAULT 0,
    KodKarty VARCHAR(40),
    WaznaOd TIMESTAMP,
    WaznaDo TIMESTAMP,
    Uniewazniono TIMESTAMP,
    Posiadacz VARCHAR(120),
    Opis1 VARCHAR(40),
    Opis2 VARCHAR(40)
);
CREATE INDEX KartaLojKontoId ON KartaLoj (KontoId);
CREATE INDEX KartaLojKodKarty ON KartaLoj (KodKarty);
