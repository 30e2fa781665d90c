-- Bank accounts of contractors; a deleted account keeps its row with Aktywne 0.

CREATE TABLE IF NOT EXISTS KontoBankoweKontr (
    KBKId @ID@,
    Numer VARCHAR(40),
    KontrId INTEGER,
    Nazwa VARCHAR(120),
    Typ INTEGER NOT NULL DEFAULT 0,
    Domyslne INTEGER NOT NULL DEFAULT 0,
    Aktywne INTEGER NOT NULL DEFAULT 1,
    WykazVat INTEGER NOT NULL DEFAULT 0,
    PowKBKId INTEGER,
    BankId INTEGER,
    WalId INTEGER,
    CentrKBKId INTEGER
);
CREATE INDEX IF NOT EXISTS KontoBankoweKontrKontrId ON KontoBankoweKontr (KontrId);
