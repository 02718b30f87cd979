-- The names that a player could not tell apart from each other share a key. It is no constraint: names
-- stored before the key existed may share one, and keep it.
ALTER TABLE profiles ADD COLUMN name_key TEXT NOT NULL DEFAULT '';
UPDATE profiles SET name_key = name_key(name);
CREATE INDEX profiles_by_name_key ON profiles (name_key);

ALTER TABLE clans ADD COLUMN name_key TEXT NOT NULL DEFAULT '';
UPDATE clans SET name_key = name_key(name);
CREATE INDEX clans_by_name_key ON clans (name_key) WHERE name <> '';
