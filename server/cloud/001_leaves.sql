-- Version 1: the backup leaves and the two calls a game client may make.
--
-- The leaves live in a schema the client role cannot even look into. A client reaches them only
-- through put_leaf and get_leaf, which run as the owner of the table and always name one code, so
-- a client can neither list codes nor read a leaf whose code it does not already know.

-- Nobody but the roles named here may connect, make temporary tables or use the public schema.
DO $$
BEGIN
    EXECUTE format('REVOKE ALL ON DATABASE %I FROM PUBLIC', current_database());
    EXECUTE format('GRANT CONNECT ON DATABASE %I TO deckbound_client', current_database());
END
$$;
REVOKE ALL ON SCHEMA public FROM PUBLIC;

CREATE SCHEMA deckbound_private AUTHORIZATION deckbound_owner;
CREATE SCHEMA deckbound AUTHORIZATION deckbound_owner;
REVOKE ALL ON SCHEMA deckbound_private FROM PUBLIC;
REVOKE ALL ON SCHEMA deckbound FROM PUBLIC;

CREATE TABLE deckbound_private.leaves (
    code text NOT NULL,
    category text NOT NULL,
    path text NOT NULL,
    value text NOT NULL,
    updated_at timestamptz NOT NULL DEFAULT now(),
    -- The code leads the key: every call names it, and a distributed engine spreads rows by it.
    PRIMARY KEY (code, category, path),
    CONSTRAINT leaves_code CHECK (code ~ '^[A-Za-z0-9]{10}$'),
    CONSTRAINT leaves_category CHECK (category ~ '^[a-z]{0,16}[A-Za-z0-9]$'
                                      AND right(category, 1) = left(code, 1)),
    CONSTRAINT leaves_path CHECK (path ~ '^[A-Za-z0-9]{1,32}(/[A-Za-z0-9]{1,32}){0,3}$'),
    CONSTRAINT leaves_value CHECK (length(value) <= 256)
);
ALTER TABLE deckbound_private.leaves OWNER TO deckbound_owner;
REVOKE ALL ON TABLE deckbound_private.leaves FROM PUBLIC;

-- Refuses anything but a well-formed code, category and path before the table is touched, with a
-- message that says which argument was wrong (and never echoes it).
CREATE FUNCTION deckbound_private.check_key(p_category text, p_code text, p_path text)
RETURNS void
LANGUAGE plpgsql IMMUTABLE
SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
    IF p_code IS NULL OR p_code !~ '^[A-Za-z0-9]{10}$' THEN
        RAISE EXCEPTION 'invalid user code' USING ERRCODE = '22023';
    END IF;
    IF p_category IS NULL OR p_category !~ '^[a-z]{0,16}[A-Za-z0-9]$'
       OR right(p_category, 1) <> left(p_code, 1) THEN
        RAISE EXCEPTION 'invalid category' USING ERRCODE = '22023';
    END IF;
    IF p_path IS NULL OR p_path !~ '^[A-Za-z0-9]{1,32}(/[A-Za-z0-9]{1,32}){0,3}$' THEN
        RAISE EXCEPTION 'invalid leaf path' USING ERRCODE = '22023';
    END IF;
END
$$;
ALTER FUNCTION deckbound_private.check_key(text, text, text) OWNER TO deckbound_owner;
REVOKE ALL ON FUNCTION deckbound_private.check_key(text, text, text) FROM PUBLIC;

-- Sets one leaf, replacing its old value.
CREATE FUNCTION deckbound.put_leaf(p_category text, p_code text, p_path text, p_value text)
RETURNS void
LANGUAGE plpgsql SECURITY DEFINER
SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
    PERFORM deckbound_private.check_key(p_category, p_code, p_path);
    IF p_value IS NULL OR length(p_value) > 256 THEN
        RAISE EXCEPTION 'invalid leaf value' USING ERRCODE = '22023';
    END IF;
    INSERT INTO deckbound_private.leaves AS l (code, category, path, value)
    VALUES (p_code, p_category, p_path, p_value)
    ON CONFLICT (code, category, path)
    DO UPDATE SET value = EXCLUDED.value, updated_at = now();
END
$$;
ALTER FUNCTION deckbound.put_leaf(text, text, text, text) OWNER TO deckbound_owner;
REVOKE ALL ON FUNCTION deckbound.put_leaf(text, text, text, text) FROM PUBLIC;

-- The value of one leaf, or NULL when there is none.
CREATE FUNCTION deckbound.get_leaf(p_category text, p_code text, p_path text)
RETURNS text
LANGUAGE plpgsql STABLE SECURITY DEFINER
SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
    PERFORM deckbound_private.check_key(p_category, p_code, p_path);
    RETURN (SELECT l.value FROM deckbound_private.leaves AS l
            WHERE l.code = p_code AND l.category = p_category AND l.path = p_path);
END
$$;
ALTER FUNCTION deckbound.get_leaf(text, text, text) OWNER TO deckbound_owner;
REVOKE ALL ON FUNCTION deckbound.get_leaf(text, text, text) FROM PUBLIC;

GRANT USAGE ON SCHEMA deckbound TO deckbound_client;
GRANT EXECUTE ON FUNCTION deckbound.put_leaf(text, text, text, text) TO deckbound_client;
GRANT EXECUTE ON FUNCTION deckbound.get_leaf(text, text, text) TO deckbound_client;
