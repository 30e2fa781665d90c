-- Consents with their versioned texts, the shops' copies of both, and a person's events keyed by time.
-- The consents themselves came with the person types' forms; names are looked up on every save.
CREATE INDEX IF NOT EXISTS ZgodaNazwa ON Zgoda (Nazwa);

-- A version's text is its pieces in Kolejnosc order; versions are only ever added.
CREATE TABLE IF NOT EXISTS TekstZgody (
    ZgId INTEGER NOT NULL,
    Wersja VARCHAR(20) NOT NULL,
    Kolejnosc INTEGER NOT NULL,
    Tekst VARCHAR(255),
    Zmiana TIMESTAMP,
    PRIMARY KEY (ZgId, Wersja, Kolejnosc)
);

CREATE TABLE IF NOT EXISTS SklepZgoda (
    SklepId INTEGER NOT NULL,
    SklepZgId INTEGER NOT NULL,
    ZgId INTEGER,
    Nazwa VARCHAR(60),
    Aktywna INTEGER NOT NULL DEFAULT 1,
    Wersja VARCHAR(20),
    DaneOs TEXT,
    Zastosowania TEXT,
    Komentarz VARCHAR(255),
    CentrZgId INTEGER,
    Zmiana TIMESTAMP,
    PRIMARY KEY (SklepId, SklepZgId)
);

CREATE TABLE IF NOT EXISTS SklepTekstZgody (
    SklepId INTEGER NOT NULL,
    SklepZgId INTEGER NOT NULL,
    Wersja VARCHAR(20) NOT NULL,
    Kolejnosc INTEGER NOT NULL,
    Tekst VARCHAR(255),
    Zmiana TIMESTAMP,
    PRIMARY KEY (SklepId, SklepZgId, Wersja, Kolejnosc)
);

-- Events are keyed by their contractor and a 20-digit time key (time to the second, sequence, shop), so
-- they sort in time order as text. The rows written before keep their order: each gets the key of its time,
-- numbered within its second in the order they were written, with the shop of this database. Run again on a
-- table already keyed so, the rows keep their keys.
ALTER TABLE ZdarzOs ADD COLUMN IF NOT EXISTS ZdarzOsId INTEGER;

CREATE TABLE ZdarzOsNowe (
    KontrId INTEGER NOT NULL,
    Kiedy VARCHAR(20) NOT NULL,
    UzId INTEGER,
    Akcja INTEGER NOT NULL,
    TypOsId INTEGER,
    ZgId INTEGER,
    NowyStatus INTEGER,
    Wersja VARCHAR(20),
    FormaDec INTEGER,
    DataDec TIMESTAMP,
    DodPar VARCHAR(255),
    Zmiana TIMESTAMP,
    PRIMARY KEY (KontrId, Kiedy)
);

INSERT INTO ZdarzOsNowe (KontrId, Kiedy, UzId, Akcja, TypOsId, ZgId, NowyStatus, Wersja, FormaDec, DataDec,
                         DodPar, Zmiana)
SELECT KontrId,
       CASE WHEN Klucz IS NOT NULL THEN Klucz
            ELSE Sekunda || substr('00' || CAST(Numer AS VARCHAR(10)), length('00' || CAST(Numer AS VARCHAR(10))) - 1, 2)
                 || substr('0000' || Sklep, length('0000' || Sklep) - 3, 4)
       END,
       UzId, Akcja, TypOsId, ZgId, NowyStatus, CAST(Wersja AS VARCHAR(20)), FormaDec, DataDec, DodPar, Zmiana
FROM (SELECT Z.*,
             row_number() OVER (PARTITION BY Z.KontrId, Z.Sekunda ORDER BY Z.ZdarzOsId) - 1 AS Numer,
             COALESCE((SELECT trim(ParWartosc) FROM Konfig WHERE ParGrupa = 'Firma' AND ParNazwa = 'NrSklepu'),
                      '0') AS Sklep
      FROM (SELECT T.*,
                   CASE WHEN T.Klucz IS NULL THEN
                       CAST(CAST(DATE_PART('year', CAST(T.Czas AS TIMESTAMP)) * 10000000000
                                 + DATE_PART('month', CAST(T.Czas AS TIMESTAMP)) * 100000000
                                 + DATE_PART('day', CAST(T.Czas AS TIMESTAMP)) * 1000000
                                 + DATE_PART('hour', CAST(T.Czas AS TIMESTAMP)) * 10000
                                 + DATE_PART('minute', CAST(T.Czas AS TIMESTAMP)) * 100
                                 + floor(DATE_PART('second', CAST(T.Czas AS TIMESTAMP))) AS BIGINT) AS VARCHAR(14))
                   END AS Sekunda
            FROM (SELECT ZdarzOsId, KontrId, UzId, Akcja, TypOsId, ZgId, NowyStatus, Wersja, FormaDec, DataDec,
                         DodPar, Zmiana,
                         CASE WHEN length(CAST(Kiedy AS VARCHAR(30))) = 20
                                   AND CAST(Kiedy AS VARCHAR(30)) NOT LIKE '%-%'
                              THEN CAST(Kiedy AS VARCHAR(20)) END AS Klucz,
                         COALESCE(CAST(Kiedy AS VARCHAR(30)), CAST(Zmiana AS VARCHAR(30))) AS Czas
                  FROM ZdarzOs
                  WHERE Kiedy IS NOT NULL OR Zmiana IS NOT NULL) T) Z) W;

DROP TABLE ZdarzOs;
ALTER TABLE ZdarzOsNowe RENAME TO ZdarzOs;

CREATE TABLE IF NOT EXISTS ZdarzOsOpis (
    KontrId INTEGER NOT NULL,
    Kiedy VARCHAR(20) NOT NULL,
    Znaczenie INTEGER NOT NULL,
    Tekst VARCHAR(255)
);
CREATE INDEX IF NOT EXISTS ZdarzOsOpisKlucz ON ZdarzOsOpis (KontrId, Kiedy);

-- A person's current decision on each consent: the newest event that carried it.
CREATE TABLE IF NOT EXISTS StanZgody (
    KontrId INTEGER NOT NULL,
    ZgId INTEGER NOT NULL,
    Status INTEGER NOT NULL,
    Kiedy VARCHAR(20),
    Wersja VARCHAR(20),
    FormaDec INTEGER,
    DataDec TIMESTAMP,
    Zmiana TIMESTAMP,
    PRIMARY KEY (KontrId, ZgId)
);
