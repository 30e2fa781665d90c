-- Contractors with what hangs on them: coded descriptions, contact persons,
-- person types and their events, parameter values, and the copies of
-- contractors that the shops of a chain send to the head office.

CREATE TABLE Kontrahent (
    KontrId @ID@,
    AkwId INTEGER,
    Nazwa VARCHAR(255),
    NaPrzelewie1 VARCHAR(60),
    NaPrzelewie2 VARCHAR(60),
    Skrot VARCHAR(120),
    Ulica VARCHAR(120),
    NrDomu VARCHAR(20),
    NrLokalu VARCHAR(20),
    Kod VARCHAR(20),
    Poczta VARCHAR(120),
    Miasto VARCHAR(120),
    Telefon VARCHAR(120),
    Fax VARCHAR(120),
    EMail VARCHAR(255),
    Bank VARCHAR(120),
    Konto VARCHAR(60),
    NIP VARCHAR(40),
    Staly INTEGER NOT NULL DEFAULT 1,
    Osoba INTEGER,
    Dostawca INTEGER NOT NULL DEFAULT 0,
    RabatDost NUMERIC(15,4) NOT NULL DEFAULT 0,
    FormaPlatDost INTEGER NOT NULL DEFAULT 0,
    TermPlatDost INTEGER NOT NULL DEFAULT 0,
    CzasRealZam INTEGER NOT NULL DEFAULT 1,
    Producent INTEGER NOT NULL DEFAULT 0,
    Odbiorca INTEGER NOT NULL DEFAULT 0,
    RabatOdb NUMERIC(15,4) NOT NULL DEFAULT 0,
    FormaPlatOdb INTEGER NOT NULL DEFAULT 0,
    TermPlatOdb INTEGER NOT NULL DEFAULT 0,
    MaxKredyt NUMERIC(15,4) NOT NULL DEFAULT 0,
    MaxPoTermPlat INTEGER NOT NULL DEFAULT -1,
    KodKarty VARCHAR(20),
    KartaAktywna INTEGER NOT NULL DEFAULT 0,
    TermWaznKarty TIMESTAMP,
    PoziomRabatu INTEGER NOT NULL DEFAULT 0,
    NrAnalityki VARCHAR(60),
    KodKontr VARCHAR(60),
    ZakPracChron INTEGER NOT NULL DEFAULT 0,
    Aktywny INTEGER NOT NULL DEFAULT 1,
    Rezerwa1 VARCHAR(255),
    Rezerwa2 VARCHAR(255),
    IndeksCentr VARCHAR(60),
    KontrKrajId INTEGER,
    Opcje VARCHAR(255),
    KodKraju VARCHAR(10),
    Platnik INTEGER,
    CentrKontrId INTEGER,
    Zmiana TIMESTAMP
);
CREATE INDEX KontrahentZmiana ON Kontrahent (Zmiana);
CREATE INDEX KontrahentNIP ON Kontrahent (NIP);

-- One text per contractor and meaning code; codes from 10000 up belong to
-- other parts of the suite.
CREATE TABLE KontrOpis (
    KontrId INTEGER NOT NULL,
    Znaczenie INTEGER NOT NULL,
    Tekst VARCHAR(255) NOT NULL,
    PRIMARY KEY (KontrId, Znaczenie)
);

-- Contact persons of a contractor (surnames).
CREATE TABLE Osoba (
    KontrId INTEGER NOT NULL,
    Nazwisko VARCHAR(120) NOT NULL,
    PRIMARY KEY (KontrId, Nazwisko)
);

-- Person types; CentrTypOsId names the head office's type a shop's own
-- type was taken over from.
CREATE TABLE TypOs (
    TypOsId @ID@,
    Nazwa VARCHAR(120) NOT NULL,
    Aktywny INTEGER NOT NULL DEFAULT 1,
    Narzucac INTEGER NOT NULL DEFAULT 0,
    CentrTypOsId INTEGER,
    Komentarz VARCHAR(255),
    Zmiana TIMESTAMP
);

CREATE TABLE KthTypOs (
    KontrId INTEGER NOT NULL,
    TypOsId INTEGER NOT NULL,
    PRIMARY KEY (KontrId, TypOsId)
);

-- Events of a natural person: types added and removed, consents, forgetting.
CREATE TABLE ZdarzOs (
    ZdarzOsId @ID@,
    KontrId INTEGER NOT NULL,
    Kiedy TIMESTAMP,
    UzId INTEGER,
    Akcja INTEGER NOT NULL,
    TypOsId INTEGER,
    ZgId INTEGER,
    NowyStatus INTEGER,
    Wersja INTEGER,
    FormaDec INTEGER,
    DataDec TIMESTAMP,
    DodPar VARCHAR(255),
    Zmiana TIMESTAMP
);
CREATE INDEX ZdarzOsKontrId ON ZdarzOs (KontrId);

-- Contractor parameters (Wymagany: 0 shop parameters, 1 regular-customer
-- parameters), their allowed values and the values a contractor chose.
CREATE TABLE KthParam (
    KthParId @ID@,
    Nazwa VARCHAR(120) NOT NULL,
    Kolejnosc INTEGER NOT NULL DEFAULT 0,
    Wymagany INTEGER NOT NULL DEFAULT 0,
    KPWDomyslnaId INTEGER
);

CREATE TABLE KthParWartosc (
    KPWId @ID@,
    KthParId INTEGER NOT NULL,
    Kolejnosc INTEGER NOT NULL DEFAULT 0,
    Tekst VARCHAR(40)
);

CREATE TABLE KthWartosc (
    KontrId INTEGER NOT NULL,
    KPWId INTEGER NOT NULL,
    PRIMARY KEY (KontrId, KPWId)
);

-- The shops' own contractors as the shops sent them; KontrId is the head
-- office's contractor a copy stands for.
CREATE TABLE SklepKontr (
    SklepId INTEGER NOT NULL,
    SklepKontrId INTEGER NOT NULL,
    KontrId INTEGER,
    AkwId INTEGER,
    Nazwa VARCHAR(255),
    NaPrzelewie1 VARCHAR(60),
    NaPrzelewie2 VARCHAR(60),
    Skrot VARCHAR(120),
    Ulica VARCHAR(120),
    NrDomu VARCHAR(20),
    NrLokalu VARCHAR(20),
    Kod VARCHAR(20),
    Poczta VARCHAR(120),
    Miasto VARCHAR(120),
    Telefon VARCHAR(120),
    Fax VARCHAR(120),
    EMail VARCHAR(255),
    Bank VARCHAR(120),
    Konto VARCHAR(60),
    NIP VARCHAR(40),
    Staly INTEGER,
    Osoba INTEGER,
    Dostawca INTEGER,
    RabatDost NUMERIC(15,4),
    FormaPlatDost INTEGER,
    TermPlatDost INTEGER,
    CzasRealZam INTEGER,
    Producent INTEGER,
    Odbiorca INTEGER,
    RabatOdb NUMERIC(15,4),
    FormaPlatOdb INTEGER,
    TermPlatOdb INTEGER,
    MaxKredyt NUMERIC(15,4),
    MaxPoTermPlat INTEGER,
    KodKarty VARCHAR(20),
    KartaAktywna INTEGER,
    TermWaznKarty TIMESTAMP,
    PoziomRabatu INTEGER,
    NrAnalityki VARCHAR(60),
    KodKontr VARCHAR(60),
    ZakPracChron INTEGER,
    Aktywny INTEGER,
    Rezerwa1 VARCHAR(255),
    Rezerwa2 VARCHAR(255),
    IndeksCentr VARCHAR(60),
    Opcje VARCHAR(255),
    KodKraju VARCHAR(10),
    Platnik INTEGER,
    Zmiana TIMESTAMP,
    PRIMARY KEY (SklepId, SklepKontrId)
);

CREATE TABLE SklepKontrOpis (
    SklepId INTEGER NOT NULL,
    SklepKontrId INTEGER NOT NULL,
    Znaczenie INTEGER NOT NULL,
    Tekst VARCHAR(255) NOT NULL,
    PRIMARY KEY (SklepId, SklepKontrId, Znaczenie)
);

CREATE TABLE SklepTypOs (
    SklepId INTEGER NOT NULL,
    SklepTypOsId INTEGER NOT NULL,
    TypOsId INTEGER,
    Nazwa VARCHAR(120),
    PRIMARY KEY (SklepId, SklepTypOsId)
);

CREATE TABLE SklepKthTypOs (
    SklepId INTEGER NOT NULL,
    SklepKontrId INTEGER NOT NULL,
    SklepTypOsId INTEGER NOT NULL,
    PRIMARY KEY (SklepId, SklepKontrId, SklepTypOsId)
);

-- Results of the imports of a shop's data; they keep the shop's row, so a
-- shop whose data were imported cannot stop being a shop.
CREATE TABLE SklepImport (
    SklepImportId @ID@,
    SklepId INTEGER NOT NULL REFERENCES Sklep (SklepId),
    Data TIMESTAMP,
    Pelny INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX SklepImportSklepId ON SklepImport (SklepId);
