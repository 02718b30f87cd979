CREATE TABLE likes (
    id       INTEGER PRIMARY KEY AUTOINCREMENT,
    liker_id INTEGER NOT NULL REFERENCES profiles,
    liked_id INTEGER NOT NULL REFERENCES profiles,
    UNIQUE (liker_id, liked_id)
);
CREATE INDEX likes_by_liked ON likes (liked_id);

-- Kept beside the profile, so that the board of likes need not count them all.
ALTER TABLE profiles ADD COLUMN like_count INTEGER NOT NULL DEFAULT 0;
CREATE INDEX profiles_by_likes ON profiles (like_count DESC) WHERE like_count > 0;

CREATE TRIGGER like_given AFTER INSERT ON likes BEGIN
    UPDATE profiles SET like_count = like_count + 1 WHERE id = new.liked_id;
END;
CREATE TRIGGER like_taken_back AFTER DELETE ON likes BEGIN
    UPDATE profiles SET like_count = like_count - 1 WHERE id = old.liked_id;
END;

-- A player may store any text as an entry, and the JSON functions fail on one that is no JSON.
CREATE VIEW json_entries AS
SELECT profile_id, title, iif(json_valid(json), json, '{}') AS json FROM extra_info;

-- A player as the lists of other players show them.
CREATE VIEW listed_players AS
SELECT id, name, avatar, level, picture, invite_code,
       coalesce(CAST(json_extract(hami.json, '$.type') AS INTEGER), 0) AS supporter_tier,
       coalesce(CAST(json_extract(vip.json, '$.type') AS INTEGER), 0) AS vip_plan,
       coalesce(substr(json_extract(vip.json, '$.time'), 1, 32), '') AS vip_time
FROM profiles
LEFT JOIN json_entries hami ON hami.profile_id = id AND hami.title = 'Hami'
LEFT JOIN json_entries vip ON vip.profile_id = id AND vip.title = 'Vip';

-- A search walks this index, and needs nothing of a profile that is not in it.
CREATE INDEX profiles_by_last_seen ON profiles (last_seen DESC, name, is_banned);

CREATE VIEW published_terms AS
SELECT profile_id, title, member.key AS field, member.value AS term
FROM json_entries, json_each(json_entries.json) member
WHERE title = 'PublicDataUsers' AND member.type IN ('text', 'integer')
  AND member.key IN ('Gender', 'Job', 'Education', 'Relationship', 'Age_Year', 'Province', 'City')
UNION ALL
SELECT profile_id, title, 'Tag', json_extract(iif(tag.type = 'object', tag.value, '{}'), '$.name')
FROM json_entries, json_each(json_entries.json) tag
WHERE title = 'TagDataUsers';

-- An index of published_terms, which the triggers below keep in step.
CREATE TABLE search_terms (
    field      TEXT NOT NULL,
    term       TEXT NOT NULL,
    profile_id INTEGER NOT NULL,
    title      TEXT NOT NULL,
    PRIMARY KEY (field, term, profile_id)
) WITHOUT ROWID;
CREATE INDEX search_terms_by_entry ON search_terms (profile_id, title);

CREATE TRIGGER terms_published AFTER INSERT ON extra_info
WHEN new.title IN ('PublicDataUsers', 'TagDataUsers') BEGIN
    INSERT INTO search_terms
    SELECT DISTINCT field, CAST(term AS TEXT), profile_id, title FROM published_terms
    WHERE profile_id = new.profile_id AND title = new.title AND length(term) BETWEEN 1 AND 64 LIMIT 64;
END;
CREATE TRIGGER terms_changed AFTER UPDATE ON extra_info
WHEN new.title IN ('PublicDataUsers', 'TagDataUsers') BEGIN
    DELETE FROM search_terms WHERE profile_id = old.profile_id AND title = old.title;
    INSERT INTO search_terms
    SELECT DISTINCT field, CAST(term AS TEXT), profile_id, title FROM published_terms
    WHERE profile_id = new.profile_id AND title = new.title AND length(term) BETWEEN 1 AND 64 LIMIT 64;
END;
CREATE TRIGGER terms_withdrawn AFTER DELETE ON extra_info BEGIN
    DELETE FROM search_terms WHERE profile_id = old.profile_id AND title = old.title;
END;
