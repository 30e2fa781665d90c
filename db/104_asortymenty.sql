-- Assortments; the parent link and the category assignment of an
-- assortment live in Zasob (kinds 1052 and 1051). The tills' assortment
-- assignments and the till discount rules name assortments as well, so an
-- assortment's deletion removes its rows there.
CREATE TABLE Asort (
    AsId @ID@,
    Nazwa VARCHAR(120),
    Marza NUMERIC(15,4) NOT NULL DEFAULT 0,
    OpcjaMarzy INTEGER NOT NULL DEFAULT 0,
    HurtRabat NUMERIC(15,4) NOT NULL DEFAULT 0,
    OpcjaRabatu INTEGER NOT NULL DEFAULT 0,
    NocNarzut NUMERIC(15,4) NOT NULL DEFAULT 0,
    OpcjaNarzutu INTEGER NOT NULL DEFAULT 0,
    UkrytyNaPanelach INTEGER,
    UkrytyNaBonowniku INTEGER,
    BezAutoEtykiet INTEGER NOT NULL DEFAULT 0,
    Param1 NUMERIC(15,4) NOT NULL DEFAULT 0
);

CREATE TABLE Przydzial (
    KasaId INTEGER NOT NULL,
    AsId INTEGER NOT NULL
);
CREATE INDEX PrzydzialAsId ON Przydzial (AsId);

CREATE TABLE Regula (
    RegulaId @ID@,
    Zmiana TIMESTAMP
);

CREATE TABLE RegulaAsort (
    RegulaId INTEGER NOT NULL,
    AsId INTEGER NOT NULL
);
CREATE INDEX RegulaAsortAsId ON RegulaAsort (AsId);
