-- A database made while the countries' table came without the active flag kept that table when the flag
-- arrived, so every read of the flag failed there; the column is added wherever it is still missing.
ALTER TABLE Kraj ADD COLUMN IF NOT EXISTS Aktywny INTEGER NOT NULL DEFAULT 1;
