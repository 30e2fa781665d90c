-- Links between loyalty accounts: RodzajPow 0 links a new account to the
-- old account (of the same card) that it replaces.

CREATE TABLE IF NOT EXISTS PowKontLoj (
    NoweKontoId INTEGER NOT NULL,
    RodzajPow INTEGER NOT NULL DEFAULT 0,
    StareKontoId INTEGER NOT NULL
);
CREATE INDEX PowKontLojNowe ON PowKontLoj (NoweKontoId, RodzajPow);
