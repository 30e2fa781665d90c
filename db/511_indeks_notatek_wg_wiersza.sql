-- Every goods item saved writes its notes rows, and the index by row number costs each of them one more
-- write in the middle of the index. The lists read by row number only rows 2, 4, 138 and 143 (promotions,
-- the e-shop and the till notes); every other read names the goods item and takes the index by goods.
DROP INDEX IF EXISTS NotatkiKolejnosc;
CREATE INDEX NotatkiKolejnosc ON Notatki (Kolejnosc, TowId)
WHERE Kolejnosc = 2 OR Kolejnosc = 4 OR Kolejnosc = 138 OR Kolejnosc = 143;
