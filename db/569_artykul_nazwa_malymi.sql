-- An article's name in lower case, as a goods import asks for the articles of a batch's names each batch: without
-- it each such read went through every article stored, and a run adding article after article took time growing
-- with the square of their number. Every statement may run again over a database that has had it.

CREATE INDEX IF NOT EXISTS ArtykulNazwaMalymi ON Artykul (lower(trim(ArtNazwa)));
