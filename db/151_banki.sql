-- Banks, never deleted (Aktywny 0 marks a deleted one), the firm's own bank
-- accounts that name them, and the shops' copies of banks.
CREATE TABLE IF NOT EXISTS Bank (
    BankId @ID@,
    Nazwa VARCHAR(255),
    Adres VARCHAR(255),
    Aktywny INTEGER NOT NULL DEFAULT 1,
    NrRozliBank INTEGER,
    Zmiana TIMESTAMP
);

CREATE TABLE IF NOT EXISTS KontoBankowe (
    KBId @ID@,
    BankId INTEGER,
    Domyslne INTEGER NOT NULL DEFAULT 0,
    Aktywne INTEGER NOT NULL DEFAULT 1
);
CREATE INDEX IF NOT EXISTS KontoBankoweBankId ON KontoBankowe (BankId);

CREATE TABLE IF NOT EXISTS SklepBank (
    SklepId INTEGER NOT NULL,
    SklepBankId INTEGER NOT NULL,
    Nazwa VARCHAR(255),
    Adres VARCHAR(255),
    Aktywny INTEGER NOT NULL DEFAULT 1,
    NrRozliBank INTEGER,
    PRIMARY KEY (SklepId, SklepBankId)
);
