-- The goods row as the goods record reads and writes it, and the rows that
-- hang from a goods item: extra codes, till links, packaging, notes rows,
-- shop flags, add-ons, integration parameters and the components of sets.

ALTER TABLE Towar ADD COLUMN Producent INTEGER;
ALTER TABLE Towar ADD COLUMN Skrot VARCHAR(40);
ALTER TABLE Towar ADD COLUMN SubsysKoduGlownego VARCHAR(20);
ALTER TABLE Towar ADD COLUMN KodGlownyCentralny INTEGER;
ALTER TABLE Towar ADD COLUMN Indeks2 VARCHAR(40);
ALTER TABLE Towar ADD COLUMN Opis1 VARCHAR(60);
ALTER TABLE Towar ADD COLUMN Opis2 VARCHAR(60);
ALTER TABLE Towar ADD COLUMN Opis3 VARCHAR(60);
ALTER TABLE Towar ADD COLUMN Opis4 VARCHAR(60);
ALTER TABLE Towar ADD COLUMN TermWazn INTEGER;
ALTER TABLE Towar ADD COLUMN Marza NUMERIC(15,4);
ALTER TABLE Towar ADD COLUMN HurtRabat NUMERIC(15,4);
ALTER TABLE Towar ADD COLUMN NocNarzut NUMERIC(15,4);
ALTER TABLE Towar ADD COLUMN OpcjaMarzy INTEGER;
ALTER TABLE Towar ADD COLUMN OpcjaRabatu INTEGER;
ALTER TABLE Towar ADD COLUMN OpcjaNarzutu INTEGER;
ALTER TABLE Towar ADD COLUMN CenaDet NUMERIC(15,4) NOT NULL DEFAULT 0;
ALTER TABLE Towar ADD COLUMN CenaHurt NUMERIC(15,4) NOT NULL DEFAULT 0;
ALTER TABLE Towar ADD COLUMN CenaNoc NUMERIC(15,4) NOT NULL DEFAULT 0;
ALTER TABLE Towar ADD COLUMN CenaDod NUMERIC(15,4) NOT NULL DEFAULT 0;
ALTER TABLE Towar ADD COLUMN CenaOtwarta INTEGER;
ALTER TABLE Towar ADD COLUMN PoziomCen INTEGER;
ALTER TABLE Towar ADD COLUMN PrefPLU INTEGER;
ALTER TABLE Towar ADD COLUMN Stawka INTEGER;
ALTER TABLE Towar ADD COLUMN IleWCalosci NUMERIC(15,4);
ALTER TABLE Towar ADD COLUMN KodZgrzewki VARCHAR(40);
ALTER TABLE Towar ADD COLUMN Waga INTEGER;
ALTER TABLE Towar ADD COLUMN Szerokosc INTEGER;
ALTER TABLE Towar ADD COLUMN Wysokosc INTEGER;
ALTER TABLE Towar ADD COLUMN Glebokosc INTEGER;
ALTER TABLE Towar ADD COLUMN KodCN VARCHAR(20);
ALTER TABLE Towar ADD COLUMN BlokDostawcow INTEGER;
ALTER TABLE Towar ADD COLUMN BlokCenyZak INTEGER;
ALTER TABLE Towar ADD COLUMN BlokCenSp INTEGER;
ALTER TABLE Towar ADD COLUMN BlokZmian INTEGER;
ALTER TABLE Towar ADD COLUMN Rezerwa1 VARCHAR(255);
ALTER TABLE Towar ADD COLUMN Rezerwa2 VARCHAR(255);
ALTER TABLE Towar ADD COLUMN SledzPartii INTEGER;
ALTER TABLE Towar ADD COLUMN ObslugaPartii INTEGER;
ALTER TABLE Towar ADD COLUMN NrDrukarki INTEGER;
ALTER TABLE Towar ADD COLUMN Akcyzowy INTEGER;
ALTER TABLE Towar ADD COLUMN Przeznaczenie INTEGER;
ALTER TABLE Towar ADD COLUMN UkrycNaKasie INTEGER;
ALTER TABLE Towar ADD COLUMN StatusZam INTEGER;
ALTER TABLE Towar ADD COLUMN NowoscOd TIMESTAMP;
ALTER TABLE Towar ADD COLUMN NowoscPrzez INTEGER;
ALTER TABLE Towar ADD COLUMN WysylacNaSklepInternetowy INTEGER;
ALTER TABLE Towar ADD COLUMN MinCenaSp NUMERIC(15,4);
ALTER TABLE Towar ADD COLUMN GrupaGTU VARCHAR(20);
ALTER TABLE Towar ADD COLUMN KrajIdPochodzenia INTEGER;
ALTER TABLE Towar ADD COLUMN Zywnosc INTEGER;
ALTER TABLE Towar ADD COLUMN ZmianaTylkoCen TIMESTAMP;
-- The checks before saving look goods up by these.
CREATE INDEX TowarCKU ON Towar (CKU);
CREATE INDEX TowarSkrot ON Towar (Skrot);

ALTER TABLE KodDod ADD COLUMN Kolejnosc INTEGER;
ALTER TABLE KodDod ADD COLUMN Skrot VARCHAR(40);
ALTER TABLE KodDod ADD COLUMN SubsysKoduDod VARCHAR(20);
ALTER TABLE KodDod ADD COLUMN PoziomCen INTEGER;
ALTER TABLE KodDod ADD COLUMN PrefPLU INTEGER;
ALTER TABLE KodDod ADD COLUMN KodCentralny INTEGER;
ALTER TABLE KodDod ADD COLUMN TypKodu INTEGER;

-- A goods item on a till, and the code under which it was sent there;
-- FlagaExp -1 marks a link that was never sent.
CREATE TABLE KasTow (
    KasaId INTEGER NOT NULL,
    TowId INTEGER NOT NULL,
    KodWyslany VARCHAR(40),
    FlagaExp INTEGER NOT NULL DEFAULT 0,
    ZmianyCen INTEGER NOT NULL DEFAULT 0,
    ZmianyInne INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX KasTowTowId ON KasTow (TowId);
CREATE INDEX KasTowKodWyslany ON KasTow (KodWyslany);

-- The returnable packaging of a goods item.
CREATE TABLE Powiazanie (
    TowId INTEGER NOT NULL PRIMARY KEY,
    OpakId INTEGER NOT NULL,
    IleWOpak NUMERIC(15,4),
    Tandem INTEGER
);

-- Numbered text rows of a goods item.
CREATE TABLE Notatki (
    TowId INTEGER NOT NULL,
    Kolejnosc INTEGER NOT NULL,
    Tekst VARCHAR(255),
    KoniecLinii INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX NotatkiTowId ON Notatki (TowId, Kolejnosc);

-- Goods changed at the head office, per shop, for sending on.
CREATE TABLE SklepFlagi (
    SklepId INTEGER NOT NULL,
    TowId INTEGER NOT NULL,
    Zmiana TIMESTAMP,
    ZmianaIstotna TIMESTAMP,
    ZmianaTylkoCen TIMESTAMP,
    PRIMARY KEY (SklepId, TowId)
);
CREATE INDEX SklepFlagiTowId ON SklepFlagi (TowId);

CREATE TABLE TowDodatek (
    TowId INTEGER NOT NULL,
    Kolejnosc INTEGER NOT NULL,
    DodTowId INTEGER,
    Ilosc NUMERIC(15,4),
    Cena NUMERIC(15,4),
    Domyslny INTEGER,
    Obowiazkowy INTEGER,
    Param1 INTEGER,
    PRIMARY KEY (TowId, Kolejnosc)
);

CREATE TABLE TowIntParam (
    TowId INTEGER NOT NULL,
    Znaczenie INTEGER NOT NULL,
    Param INTEGER,
    PRIMARY KEY (TowId, Znaczenie)
);

-- Components of a set: a change of the set's CKU stamps them for sending.
CREATE TABLE SkladnikWzorca (
    TowIdWzorca INTEGER NOT NULL,
    TowId INTEGER NOT NULL,
    Ilosc NUMERIC(15,4),
    Zmiana TIMESTAMP
);
CREATE INDEX SkladnikWzorcaWzorzec ON SkladnikWzorca (TowIdWzorca);

-- Conversion templates (recipes, transfers, collective recipes) and the goods on them: goods used there
-- cannot be deleted.
CREATE TABLE IF NOT EXISTS Wzorzec (
    WzId @ID@,
    TypWzorca INTEGER NOT NULL DEFAULT 0,
    Nazwa VARCHAR(60)
);
CREATE TABLE IF NOT EXISTS PozWz (
    WzId INTEGER NOT NULL,
    TowId INTEGER NOT NULL,
    Ilosc NUMERIC(15,4)
);
CREATE INDEX PozWzTowId ON PozWz (TowId);

-- Stock of the shops' goods as the head office last received it.
CREATE TABLE IF NOT EXISTS SklepIstw (
    SklepId INTEGER NOT NULL,
    SklepTowId INTEGER NOT NULL,
    MagId INTEGER,
    StanMag NUMERIC(15,4)
);
CREATE INDEX SklepIstwTowar ON SklepIstw (SklepId, SklepTowId);
