-- ZmianaAkcjaZmId answers every search by the action alone as well; the
-- narrower index only cost every change row one more write.
DROP INDEX IF EXISTS ZmianaAkcja;
