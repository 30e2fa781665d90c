-- A card's code is taken when a card of an active account bears it in any letter case: the contractor import
-- asks for upper(KodKarty) of every card it adds, which the index on the code itself cannot answer, so each
-- such look-up read all the cards, and an import of many contractors with cards took time growing with the
-- square of their number. The index on the capitalised code answers it on both engines. Every statement may
-- run again over a database that has had it.

CREATE INDEX IF NOT EXISTS KartaLojKodKartyWielkimi ON KartaLoj (upper(KodKarty));
