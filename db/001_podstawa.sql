-- The tables the data layer itself keeps: configuration groups, resources,
-- the change log, sessions, users with their rights and warehouses.
-- @ID@ is an id the database gives on insert (read back per connection).

-- One row per parameter of a configuration group; Kolejnosc keeps the order
-- in which the group was written, Blokada above 0 locks a stored value
-- against editing.
CREATE TABLE Konfig (
    ParGrupa VARCHAR(100) NOT NULL,
    ParNazwa VARCHAR(100) NOT NULL,
    ParWartosc TEXT,
    Kolejnosc INTEGER NOT NULL DEFAULT 0,
    Blokada INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (ParGrupa, ParNazwa)
);

-- Resources of records: Tabela is the resource kind, Id the owning record
-- (or entry number), Typ the attribute name and Sciezka its text.
CREATE TABLE Zasob (
    ZasobId @ID@,
    Tabela INTEGER NOT NULL,
    Id INTEGER NOT NULL,
    Typ VARCHAR(255),
    Sciezka TEXT
);
CREATE INDEX ZasobTabelaId ON Zasob (Tabela, Id);

-- Connections opened on the database; a change row names the session that made it.
CREATE TABLE Sesja (
    SesjaId @ID@,
    UzId INTEGER,
    NumerProgramu INTEGER,
    WersjaProgramu VARCHAR(40),
    Poczatek TIMESTAMP,
    Koniec TIMESTAMP
);

-- The change log that carries changes on to shops and tills.
CREATE TABLE Zmiana (
    ZmId @ID@,
    SesjaId INTEGER,
    Czas TIMESTAMP,
    Akcja INTEGER,
    Tabela INTEGER,
    Tekst TEXT,
    TabId INTEGER,
    TabId2 INTEGER,
    Tekst2 TEXT
);
CREATE INDEX ZmianaTabelaTabId ON Zmiana (Tabela, TabId);
CREATE INDEX ZmianaAkcja ON Zmiana (Akcja);

-- Back-office users. Haslo is the suite's own encoded password;
-- HasloSkrot the salted hash the log-in checks.
CREATE TABLE Uzytkownik (
    UzId @ID@,
    Identyfikator VARCHAR(40) NOT NULL UNIQUE,
    Nazwisko VARCHAR(120),
    Haslo VARCHAR(255),
    HasloSkrot VARCHAR(255),
    Aktywny INTEGER NOT NULL DEFAULT 1,
    NrKasjera INTEGER,
    KodKasjera VARCHAR(40),
    Jezyk VARCHAR(10),
    Opiekun INTEGER NOT NULL DEFAULT 0,
    IdentPrepaid VARCHAR(40),
    HasloPrepaid VARCHAR(255),
    Zmiana TIMESTAMP,
    OstZmianaHasla TIMESTAMP,
    WymusZmianeHasla TIMESTAMP,
    Rola INTEGER,
    RolaKasjera INTEGER,
    CentrUzNSId INTEGER
);

-- One row per permission code a user holds.
CREATE TABLE Uprawnienie (
    UzId INTEGER NOT NULL,
    Rodzaj INTEGER NOT NULL,
    PRIMARY KEY (UzId, Rodzaj)
);

-- Roles take the first free id, given by the program.
CREATE TABLE Rola (
    RolaId INTEGER NOT NULL PRIMARY KEY,
    Typ INTEGER NOT NULL DEFAULT 0,
    Nazwa VARCHAR(120),
    Domyslna INTEGER NOT NULL DEFAULT 0,
    Aktywna INTEGER NOT NULL DEFAULT 1,
    UprawnieniaZRoli INTEGER NOT NULL DEFAULT 0,
    CentrRolaId INTEGER,
    Zmiana TIMESTAMP
);

CREATE TABLE RolaUprawnienie (
    RolaId INTEGER NOT NULL,
    Rodzaj INTEGER NOT NULL,
    PRIMARY KEY (RolaId, Rodzaj)
);

-- Links of a user; RodzajPow tells what Id is (2000 a warehouse, 2002 a
-- supervised shop, 2004 the employee contractor, 1000 + n a till).
CREATE TABLE PowiazanieUz (
    UzId INTEGER NOT NULL,
    RodzajPow INTEGER NOT NULL,
    Id INTEGER NOT NULL,
    PRIMARY KEY (UzId, RodzajPow, Id)
);

CREATE TABLE Magazyn (
    MagId @ID@,
    Nazwa VARCHAR(120) NOT NULL
);
