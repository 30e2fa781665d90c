-- Server functions the statements call by the names other servers give them;
-- the embedded database registers the same functions on every connection.

CREATE OR REPLACE FUNCTION getdate() RETURNS timestamp
LANGUAGE sql STABLE AS $$ SELECT statement_timestamp()::timestamp $$;

CREATE OR REPLACE FUNCTION SetNumberOnly(tekst text) RETURNS text
LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT regexp_replace(tekst, '[^0-9]', '', 'g') $$;

-- Whether two tax ids are one taxpayer's, 1 or 0: the same digits, at least one of them, and, where both
-- begin with letters, the same letters (TQORPorownanieNIP in the program, whose SQLite function is this one).
CREATE OR REPLACE FUNCTION LiteryNIP(tekst text) RETURNS text
LANGUAGE sql IMMUTABLE STRICT AS $$
SELECT upper(regexp_replace(substring(tekst from '^[^0-9]*'), '[^A-Za-z]', '', 'g')) $$;

CREATE OR REPLACE FUNCTION TenSamNIP(a text, b text) RETURNS integer
LANGUAGE sql IMMUTABLE STRICT AS $$
SELECT CASE WHEN SetNumberOnly(a) <> '' AND SetNumberOnly(a) = SetNumberOnly(b)
                 AND (LiteryNIP(a) = '' OR LiteryNIP(b) = '' OR LiteryNIP(a) = LiteryNIP(b))
            THEN 1 ELSE 0 END $$;

CREATE OR REPLACE FUNCTION datalength(wartosc text) RETURNS integer
LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT octet_length(wartosc) $$;

-- Position (from 1) of the first match of a LIKE pattern ('%', '_', [...]),
-- 0 when none; letter case is ignored.
CREATE OR REPLACE FUNCTION patindex(wzorzec text, tekst text) RETURNS integer
LANGUAGE plpgsql IMMUTABLE STRICT AS $$
DECLARE
    wyrazenie text := '';
    reszta text := wzorzec;
    znak text;
    koniec integer;
    gdziekolwiek boolean := left(wzorzec, 1) = '%';
    i integer;
BEGIN
    IF gdziekolwiek THEN
        reszta := substr(reszta, 2);
    END IF;
    WHILE length(reszta) > 0 LOOP
        znak := left(reszta, 1);
        IF znak = '%' THEN
            wyrazenie := wyrazenie || '.*';
            reszta := substr(reszta, 2);
        ELSIF znak = '_' THEN
            wyrazenie := wyrazenie || '.';
            reszta := substr(reszta, 2);
        ELSIF znak = '[' AND strpos(substr(reszta, 2), ']') > 0 THEN
            koniec := strpos(substr(reszta, 2), ']') + 1;
            wyrazenie := wyrazenie || left(reszta, koniec);
            reszta := substr(reszta, koniec + 1);
        ELSE
            wyrazenie := wyrazenie || regexp_replace(znak, '([^[:alnum:] ])', '\\\1', 'g');
            reszta := substr(reszta, 2);
        END IF;
    END LOOP;
    wyrazenie := '^(' || wyrazenie || ')$';
    FOR i IN 1 .. CASE WHEN gdziekolwiek THEN greatest(length(tekst), 1) ELSE 1 END LOOP
        IF substr(tekst, i) ~* wyrazenie THEN
            RETURN i;
        END IF;
    END LOOP;
    RETURN 0;
END
$$;

-- The ancestors of a document through its links, each of a related type
-- ("33,34"), own documents (Asklepowe 0) or one shop's copies. Mode 2 lists
-- them from the top of the chain down, separated by ";", any other mode gives
-- the top one alone; the id flag 1 gives ids instead of numbers. The walk
-- ends after 50 steps and at a document met before, so a looped chain ends.
CREATE OR REPLACE FUNCTION FakturyKorOryg(AdokId integer, AsklepId integer, AczyDokId integer,
                                          Asklepowe integer, Atypy text, Atryb integer)
RETURNS varchar
LANGUAGE plpgsql STABLE AS $$
DECLARE
    typy integer[] := string_to_array(replace(coalesce(Atypy, ''), ' ', ''), ',')::integer[];
    biezacy integer := AdokId;
    rodzic integer;
    tresc text;
    wynik text := '';
    widziane integer[] := ARRAY[]::integer[];
    krok integer := 0;
BEGIN
    WHILE biezacy IS NOT NULL AND krok < 50 LOOP
        krok := krok + 1;
        widziane := widziane || biezacy;
        rodzic := NULL;
        IF Asklepowe <> 0 THEN
            SELECT SD.SklepDokId, CASE WHEN AczyDokId = 1 THEN SD.SklepDokId::text ELSE SD.NrDok END
              INTO rodzic, tresc
              FROM SklepDok SD, SklepZaleznosc SZ
             WHERE SD.SklepId = SZ.PoprzedniSklepId AND SD.SklepDokId = SZ.PoprzedniSklepDokId
               AND SD.TypDok = ANY (typy)
               AND SZ.PoprzedniSklepId = AsklepId AND SZ.SklepId = AsklepId AND SZ.SklepDokId = biezacy
             ORDER BY SD.SklepDokId LIMIT 1;
        ELSE
            SELECT D.DokId, CASE WHEN AczyDokId = 1 THEN D.DokId::text ELSE D.NrDok END
              INTO rodzic, tresc
              FROM Dok D, Zaleznosc Z
             WHERE D.DokId = Z.PoprzedniDokId AND D.TypDok = ANY (typy) AND Z.DokId = biezacy
             ORDER BY D.DokId LIMIT 1;
        END IF;
        EXIT WHEN rodzic IS NULL OR rodzic = ANY (widziane);
        tresc := coalesce(tresc, '');
        IF Atryb = 2 THEN
            IF wynik <> '' AND tresc <> '' THEN
                wynik := ';' || wynik;
            END IF;
            wynik := tresc || wynik;
        ELSIF tresc <> '' THEN
            wynik := tresc;
        END IF;
        biezacy := rodzic;
    END LOOP;
    RETURN wynik;
END
$$;
