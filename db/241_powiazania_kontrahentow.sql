-- Countries and the goods a contractor supplies or receives, as far as the
-- contractor list reads them.

CREATE TABLE IF NOT EXISTS Kraj (
    KrajId @ID@,
    Kod VARCHAR(10),
    Nazwa VARCHAR(120)
);

CREATE TABLE IF NOT EXISTS Dostawca (
    KontrId INTEGER NOT NULL,
    TowId INTEGER NOT NULL,
    CenaZak NUMERIC(15,4),
    RabatOdWart NUMERIC(15,4),
    Narzucany INTEGER NOT NULL DEFAULT 0,
    Zmiana TIMESTAMP,
    PRIMARY KEY (KontrId, TowId)
);
CREATE INDEX IF NOT EXISTS DostawcaTowId ON Dostawca (TowId);

CREATE TABLE IF NOT EXISTS Odbiorca (
    KontrId INTEGER NOT NULL,
    TowId INTEGER NOT NULL,
    Zmiana TIMESTAMP,
    PRIMARY KEY (KontrId, TowId)
);
CREATE INDEX IF NOT EXISTS OdbiorcaTowId ON Odbiorca (TowId);
CREATE INDEX IF NOT EXISTS KthWartoscKPWId ON KthWartosc (KPWId);
