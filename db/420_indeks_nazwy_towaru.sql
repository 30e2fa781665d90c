-- The goods import looks goods up by name for every new goods item.

CREATE INDEX TowarNazwa ON Towar (Nazwa);
