-- The goods list reads today's price changes newest first and the goods
-- marked by one notes row.
CREATE INDEX ZmianaAkcjaZmId ON Zmiana (Akcja, ZmId);
CREATE INDEX NotatkiKolejnosc ON Notatki (Kolejnosc, TowId);
