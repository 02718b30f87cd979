-- Times are seconds since 1970.

CREATE TABLE secrets (
    name  TEXT PRIMARY KEY,
    value TEXT NOT NULL
);

CREATE TABLE profiles (
    id          INTEGER PRIMARY KEY AUTOINCREMENT,
    name        TEXT NOT NULL UNIQUE COLLATE NOCASE,
    invite_code TEXT NOT NULL UNIQUE COLLATE NOCASE,
    app_id      INTEGER NOT NULL DEFAULT 0,
    source      TEXT NOT NULL DEFAULT '',
    device_id   TEXT NOT NULL DEFAULT '',
    device      TEXT NOT NULL DEFAULT '',
    bound_at    INTEGER NOT NULL DEFAULT 0, -- when it came to that device
    email       TEXT NOT NULL DEFAULT '',   -- unproved, for display only
    login_email TEXT UNIQUE COLLATE NOCASE, -- proved; an account without one is a guest
    mobile      TEXT NOT NULL DEFAULT '',
    avatar      INTEGER NOT NULL DEFAULT 0,
    picture     TEXT NOT NULL DEFAULT 'no',
    coins       INTEGER NOT NULL DEFAULT 0,
    plus        INTEGER NOT NULL DEFAULT 0,
    level       INTEGER NOT NULL DEFAULT 1,
    is_banned   INTEGER NOT NULL DEFAULT 0,
    is_admin    INTEGER NOT NULL DEFAULT 0,
    last_seen   INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX profiles_by_device ON profiles (device_id, bound_at);
CREATE INDEX administrators ON profiles (id) WHERE is_admin;

-- Holds the global entries. It is no player, and has no token.
INSERT INTO profiles (id, name, invite_code) VALUES (1, 'Velqora', '-');

CREATE TABLE tokens (
    hash       TEXT PRIMARY KEY,
    profile_id INTEGER NOT NULL REFERENCES profiles,
    is_limited INTEGER NOT NULL -- until its holder proves the account's address
) WITHOUT ROWID;
CREATE INDEX tokens_by_profile ON tokens (profile_id);

-- The GUIDs of writes that took effect, so that a repeat does not.
CREATE TABLE completed_writes (
    profile_id INTEGER NOT NULL,
    guid       TEXT NOT NULL,
    PRIMARY KEY (profile_id, guid)
) WITHOUT ROWID;

CREATE TABLE extra_info (
    profile_id INTEGER NOT NULL REFERENCES profiles,
    title      TEXT NOT NULL,
    json       TEXT NOT NULL,
    PRIMARY KEY (profile_id, title)
);
