-- Excise groups with their CN prefixes and dated rates, and the excise items
-- of goods and of document lines that keep a group in use.
CREATE TABLE GrupaAkcyzowa (
    GrAkcId @ID@,
    Kod VARCHAR(20),
    Nazwa VARCHAR(120),
    AkcJM VARCHAR(20),
    DodJM VARCHAR(20),
    IleDodJMWAkcJM NUMERIC(15,4),
    OpcjeWzoru VARCHAR(3),
    PrefiksyCN VARCHAR(255),
    CentrGrAkcId INTEGER,
    Zmiana TIMESTAMP
);

CREATE TABLE TabelaAkcyzowa (
    GrAkcId INTEGER NOT NULL,
    OdDaty TIMESTAMP NOT NULL,
    StawkaAkc NUMERIC(15,4),
    ProcCenyMax NUMERIC(15,4),
    MinStawkaAkc NUMERIC(15,4)
);
CREATE INDEX TabelaAkcyzowaGrAkcId ON TabelaAkcyzowa (GrAkcId);

CREATE TABLE IF NOT EXISTS TowAkcyza (
    TowId INTEGER NOT NULL,
    GrAkcId INTEGER
);
CREATE INDEX IF NOT EXISTS TowAkcyzaGrAkcId ON TowAkcyza (GrAkcId);

CREATE TABLE IF NOT EXISTS PozAkcyza (
    DokId INTEGER NOT NULL,
    GrAkcId INTEGER
);
CREATE INDEX IF NOT EXISTS PozAkcyzaGrAkcId ON PozAkcyza (GrAkcId);
