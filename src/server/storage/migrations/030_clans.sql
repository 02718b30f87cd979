CREATE TABLE clans (
    id        INTEGER PRIMARY KEY AUTOINCREMENT,
    owner_id  INTEGER NOT NULL REFERENCES profiles,
    room_name TEXT NOT NULL UNIQUE, -- holds "GameRoom_"
    name      TEXT NOT NULL DEFAULT '',
    picture   INTEGER NOT NULL DEFAULT 0,
    level     INTEGER NOT NULL DEFAULT 1,
    capacity  INTEGER NOT NULL DEFAULT 8
);

-- The owner is a member too.
CREATE TABLE clan_members (
    clan_id    INTEGER NOT NULL REFERENCES clans ON DELETE CASCADE,
    profile_id INTEGER NOT NULL REFERENCES profiles,
    PRIMARY KEY (clan_id, profile_id)
) WITHOUT ROWID;
CREATE INDEX clan_members_by_profile ON clan_members (profile_id);
