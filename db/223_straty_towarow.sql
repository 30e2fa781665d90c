-- Loss norms of goods: one row per loss kind that applies to the goods, and one per shop whose norm
-- differs from the goods-wide one.
CREATE TABLE IF NOT EXISTS TowStraty (
    TowId INTEGER NOT NULL,
    IdxRodzStrat INTEGER NOT NULL,
    Odliczanie INTEGER NOT NULL DEFAULT 0,
    NormaStrat NUMERIC(15,4),
    PRIMARY KEY (TowId, IdxRodzStrat)
);

CREATE TABLE IF NOT EXISTS TowStratyDlaSklepu (
    TowId INTEGER NOT NULL,
    IdxRodzStrat INTEGER NOT NULL,
    SklepId INTEGER NOT NULL,
    NormaStrat NUMERIC(15,4),
    PRIMARY KEY (TowId, IdxRodzStrat, SklepId)
);
