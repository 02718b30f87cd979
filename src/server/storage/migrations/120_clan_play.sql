-- What a member has fed the pet, for the clan's own board.
ALTER TABLE clan_members ADD COLUMN score INTEGER NOT NULL DEFAULT 0;

ALTER TABLE clans ADD COLUMN kind INTEGER NOT NULL DEFAULT 0;
ALTER TABLE clans ADD COLUMN invite_code TEXT NOT NULL DEFAULT '';
CREATE UNIQUE INDEX clans_by_name ON clans (name COLLATE NOCASE) WHERE name <> '';
CREATE INDEX clans_by_kind ON clans (kind, id DESC);
