-- Codes under which outside subsystems know goods; a code belongs to at most one goods item.
CREATE TABLE IF NOT EXISTS Subsys (
    KodSubsys VARCHAR(40) NOT NULL PRIMARY KEY,
    TowId INTEGER,
    Domyslny INTEGER NOT NULL DEFAULT 0,
    DataDok TIMESTAMP,
    NrDok VARCHAR(40),
    KodZgrzewki VARCHAR(40),
    IleWZgrzewce NUMERIC(15,4),
    Zmiana TIMESTAMP
);
CREATE INDEX IF NOT EXISTS SubsysTowId ON Subsys (TowId);
