-- A recipient's link to a goods item carries the goods discount and the fixed price that sales honour;
-- the goods record keeps such a link when the recipient leaves the goods' list. The contractor links
-- that follow create the rest of what hangs on the table.

CREATE TABLE IF NOT EXISTS Odbiorca (
    KontrId INTEGER NOT NULL,
    TowId INTEGER NOT NULL,
    Zmiana TIMESTAMP,
    RabatTow NUMERIC(15,4),
    StalaCena NUMERIC(15,4),
    PRIMARY KEY (KontrId, TowId)
);
