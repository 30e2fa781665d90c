-- Server functions the statements call by the names other servers give them;
-- the embedded database registers the same functions on every connection.

CREATE OR REPLACE FUNCTION getdate() RETURNS timestamp
LANGUAGE sql STABLE AS $$ SELECT statement_timestamp()::timestamp $$;

CREATE OR REPLACE FUNCTION SetNumberOnly(tekst text) RETURNS text
LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT regexp_replace(tekst, '[^0-9]', '', 'g') $$;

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
