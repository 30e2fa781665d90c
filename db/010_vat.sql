-- The VAT rates in use, one row per rate: hundredths of a percent (2300 is
-- 23 %), -1 for goods exempt from VAT. The set is rewritten whole when the
-- rates change, so the rate itself is the key and there is no id.
CREATE TABLE Vat (
    Stawka SMALLINT NOT NULL PRIMARY KEY
);
