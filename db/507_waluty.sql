-- Currencies: the code an export names a currency by and the mark of the database's own currency
-- (bit 0 of Znaczenie).
CREATE TABLE IF NOT EXISTS Waluta (
    WalId @ID@,
    Kod VARCHAR(10) NOT NULL,
    Nazwa VARCHAR(60),
    Znaczenie INTEGER NOT NULL DEFAULT 0
);
