-- Written to run again on a database that has them: an update may replay the scripts above its version.
-- Components of a gastronomy set. The earlier table of components keeps its rows and gains what a component
-- holds; a component's id is given by its record, as the earlier table had no identity column to grow from.
-- Its earlier goods column is not a component's: components write 0 there.
ALTER TABLE SkladnikWzorca ADD COLUMN IF NOT EXISTS SkWzId INTEGER;
ALTER TABLE SkladnikWzorca ADD COLUMN IF NOT EXISTS Nazwa VARCHAR(255);
ALTER TABLE SkladnikWzorca ADD COLUMN IF NOT EXISTS Kolejnosc INTEGER NOT NULL DEFAULT 0;
ALTER TABLE SkladnikWzorca ADD COLUMN IF NOT EXISTS Cena NUMERIC(15,4);
ALTER TABLE SkladnikWzorca ADD COLUMN IF NOT EXISTS Obowiazkowy INTEGER NOT NULL DEFAULT 1;
ALTER TABLE SkladnikWzorca ADD COLUMN IF NOT EXISTS Aktywny INTEGER NOT NULL DEFAULT 1;
ALTER TABLE SkladnikWzorca ADD COLUMN IF NOT EXISTS WyborWielu INTEGER NOT NULL DEFAULT 0;
ALTER TABLE SkladnikWzorca ADD COLUMN IF NOT EXISTS CzyDodatek INTEGER NOT NULL DEFAULT 0;
ALTER TABLE SkladnikWzorca ADD COLUMN IF NOT EXISTS RozneCeny INTEGER NOT NULL DEFAULT 0;
ALTER TABLE SkladnikWzorca ADD COLUMN IF NOT EXISTS WyliczenieCeny INTEGER NOT NULL DEFAULT 0;
CREATE UNIQUE INDEX IF NOT EXISTS SkladnikWzorcaId ON SkladnikWzorca (SkWzId);
CREATE INDEX IF NOT EXISTS SkladnikWzorcaKolejnosc ON SkladnikWzorca (TowIdWzorca, Kolejnosc);

-- The goods a customer may choose in each component.
CREATE TABLE IF NOT EXISTS TowarSkladnika (
    SkWzId INTEGER NOT NULL,
    TowId INTEGER NOT NULL,
    Kolejnosc INTEGER NOT NULL DEFAULT 0,
    Cena NUMERIC(15,4),
    Ilosc NUMERIC(15,4),
    Domyslny INTEGER,
    CenaZKartyTow INTEGER
);
CREATE INDEX IF NOT EXISTS TowarSkladnikaSkladnik ON TowarSkladnika (SkWzId, Kolejnosc);
