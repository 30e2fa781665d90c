-- A payer's links are resources of one table found by their type (the link's letter and the payer's id): the
-- contractor import asks for them at every stored payer of a file, and the index on the table and the
-- resource's id cannot answer that, so each look-up read all the links stored, and an update of many
-- contractors naming payers took time growing with the square of their number. Every statement may run again
-- over a database that has had it.

CREATE INDEX IF NOT EXISTS ZasobTabelaTyp ON Zasob (Tabela, Typ);
