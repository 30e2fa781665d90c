-- Price-change schedule entries (HarmTyp 0 sale price change, 1 sale promotion, 2 purchase price change,
-- 3 purchase promotion, 4 and 5 their cyclic sale forms), the goods lines of an entry and the links of an
-- entry with the one it follows or copies. Aktywny 0 marks a deleted entry, which can be restored.
CREATE TABLE IF NOT EXISTS HarmWpis (
    HarmId @ID@,
    HarmTyp INTEGER NOT NULL DEFAULT 0,
    Nazwa VARCHAR(40),
    Opcje VARCHAR(40),
    CenyBrutto INTEGER,
    Aktywny INTEGER NOT NULL DEFAULT 1,
    Uwzgledniony INTEGER NOT NULL DEFAULT 0,
    PolId INTEGER,
    CentrHarmId INTEGER,
    WaznyOd TIMESTAMP,
    WaznyDo TIMESTAMP,
    Zmiana TIMESTAMP,
    -- The country the entry applies in; deleting a country looks at it.
    KrajId INTEGER
);
CREATE INDEX IF NOT EXISTS HarmWpisWaznyOd ON HarmWpis (WaznyOd);
-- The details of a page look up the partner entry of each row by its PolId.
CREATE INDEX IF NOT EXISTS HarmWpisPolId ON HarmWpis (PolId);

CREATE TABLE IF NOT EXISTS HarmCeny (
    HarmId INTEGER NOT NULL,
    TowId INTEGER NOT NULL,
    Stawka INTEGER,
    CenaDet NUMERIC(15,4),
    CenaDod NUMERIC(15,4),
    CenaHurt NUMERIC(15,4),
    CenaNoc NUMERIC(15,4),
    Inne VARCHAR(255)
);
CREATE INDEX IF NOT EXISTS HarmCenyHarmTow ON HarmCeny (HarmId, TowId);

CREATE TABLE IF NOT EXISTS HarmHarm (
    HarmId INTEGER NOT NULL,
    PoprzHarmId INTEGER NOT NULL,
    Znaczenie INTEGER
);
CREATE INDEX IF NOT EXISTS HarmHarmHarmId ON HarmHarm (HarmId);
