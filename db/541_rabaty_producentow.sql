-- A recipient's and a supplier's extra discount on every goods item of chosen producers, one row per
-- contractor and producer; the contractor's save rewrites its whole list.
CREATE TABLE IF NOT EXISTS OdbProd (
    OdbId INTEGER NOT NULL,
    ProdId INTEGER NOT NULL,
    RabatProd NUMERIC(15,4),
    PRIMARY KEY (OdbId, ProdId)
);

CREATE TABLE IF NOT EXISTS DostProd (
    DostId INTEGER NOT NULL,
    ProdId INTEGER NOT NULL,
    RabatProd NUMERIC(15,4),
    PRIMARY KEY (DostId, ProdId)
);
