-- Goods groups: saved goods filters by category and description-parameter values.
CREATE TABLE GrupaTow (
    GrId @ID@,
    Nazwa VARCHAR(60),
    Opis VARCHAR(255)
);

CREATE TABLE GrWartosc (
    GrId INTEGER NOT NULL,
    ParId INTEGER NOT NULL,
    Wartosc INTEGER NOT NULL
);
CREATE INDEX GrWartoscGrId ON GrWartosc (GrId);
CREATE INDEX GrWartoscParId ON GrWartosc (ParId);
