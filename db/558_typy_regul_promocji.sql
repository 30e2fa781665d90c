-- The report of promotion use picks documents by the types of the rules they used, at head office and in the
-- shops' replicas of their rules.
ALTER TABLE Regula ADD COLUMN IF NOT EXISTS Typ INTEGER;

CREATE TABLE IF NOT EXISTS SklepRegula (
    SklepId INTEGER NOT NULL,
    SklepRegulaId INTEGER NOT NULL,
    Typ INTEGER,
    PRIMARY KEY (SklepId, SklepRegulaId)
);
