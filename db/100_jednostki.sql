-- Units of measure; CentrJMId names the same unit in the head office's
-- database and is only read here.
CREATE TABLE JM (
    JMId @ID@,
    Nazwa VARCHAR(40),
    Precyzja INTEGER,
    CentrJMId INTEGER
);

ALTER TABLE Towar ADD COLUMN JMId INTEGER;
CREATE INDEX TowarJMId ON Towar (JMId);
