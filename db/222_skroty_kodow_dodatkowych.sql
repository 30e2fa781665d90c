-- A free short name is sought among the goods and among their extra codes.
CREATE INDEX KodDodSkrot ON KodDod (Skrot);
