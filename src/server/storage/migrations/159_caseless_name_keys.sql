-- A second key, with case folded before the skeleton is taken, so that names that only differ in case are
-- one again. The keys are made at the next start, which finds no version of them.
ALTER TABLE profiles ADD COLUMN caseless_key TEXT NOT NULL DEFAULT '';
CREATE INDEX profiles_by_caseless_key ON profiles (caseless_key);

ALTER TABLE clans ADD COLUMN caseless_key TEXT NOT NULL DEFAULT '';
CREATE INDEX clans_by_caseless_key ON clans (caseless_key) WHERE name <> '';

DELETE FROM name_key_versions;
