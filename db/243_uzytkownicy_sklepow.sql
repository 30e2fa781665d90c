-- Users who may work in a shop of the chain, kept at head office; a user
-- taken out of a shop keeps an inactive row.

CREATE TABLE IF NOT EXISTS PowiazanieSklep (
    SklepId INTEGER NOT NULL,
    Id INTEGER NOT NULL,
    Typ INTEGER NOT NULL DEFAULT 1,
    Aktywny INTEGER NOT NULL DEFAULT 1,
    Zmiana TIMESTAMP,
    PRIMARY KEY (SklepId, Id, Typ)
);
