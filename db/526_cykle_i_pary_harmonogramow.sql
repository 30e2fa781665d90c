-- The weekly cycles of a cyclic schedule entry: a start (day 1 Monday .. 7 Sunday, hour, minute) and, for a
-- cyclic promotion, an end; a cyclic price change leaves the end null.
CREATE TABLE IF NOT EXISTS HarmCykl (
    HarmId INTEGER NOT NULL,
    OdDnia INTEGER,
    OdGodz INTEGER,
    OdMin INTEGER,
    DoDnia INTEGER,
    DoGodz INTEGER,
    DoMin INTEGER
);
CREATE INDEX IF NOT EXISTS HarmCyklHarmId ON HarmCykl (HarmId);

-- One row per pair of linked schedule entries (a purchase-price entry and a sale-price entry made together);
-- both entries carry its PolId.
CREATE TABLE IF NOT EXISTS Polityka (
    PolId @ID@,
    Zastosowanie INTEGER NOT NULL DEFAULT 0,
    Nazwa VARCHAR(60),
    Aktywny INTEGER NOT NULL DEFAULT 1
);
