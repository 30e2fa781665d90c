-- Countries; a deleted country stays in the table, marked inactive.
CREATE TABLE IF NOT EXISTS Kraj (
    KrajId @ID@,
    Kod VARCHAR(10),
    Nazwa VARCHAR(120),
    Aktywny INTEGER NOT NULL DEFAULT 1
);
