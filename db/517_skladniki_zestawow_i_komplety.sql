-- Components of a gastronomy set and the goods a customer may choose in each. The earlier form of the
-- components table was never written (only its change time was touched), so it is replaced as a whole.
DROP TABLE IF EXISTS SkladnikWzorca;
CREATE TABLE SkladnikWzorca (
    SkWzId @ID@,
    TowIdWzorca INTEGER,
    Nazwa VARCHAR(255),
    Kolejnosc INTEGER NOT NULL DEFAULT 0,
    Ilosc NUMERIC(15,4),
    Cena NUMERIC(15,4),
    Obowiazkowy INTEGER NOT NULL DEFAULT 1,
    Aktywny INTEGER NOT NULL DEFAULT 1,
    Zmiana TIMESTAMP,
    WyborWielu INTEGER NOT NULL DEFAULT 0,
    CzyDodatek INTEGER NOT NULL DEFAULT 0,
    RozneCeny INTEGER NOT NULL DEFAULT 0,
    WyliczenieCeny INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX SkladnikWzorcaWzorzec ON SkladnikWzorca (TowIdWzorca, Kolejnosc);

CREATE TABLE TowarSkladnika (
    SkWzId INTEGER NOT NULL,
    TowId INTEGER NOT NULL,
    Kolejnosc INTEGER NOT NULL DEFAULT 0,
    Cena NUMERIC(15,4),
    Ilosc NUMERIC(15,4),
    Domyslny INTEGER,
    CenaZKartyTow INTEGER
);
CREATE INDEX TowarSkladnikaSkladnik ON TowarSkladnika (SkWzId, Kolejnosc);

-- Sets and other resource entries are read by kind, number and name.
CREATE INDEX ZasobTabelaIdTyp ON Zasob (Tabela, Id, Typ);
