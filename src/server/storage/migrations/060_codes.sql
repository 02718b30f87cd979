-- The one-time codes of the last hour. Only an account's newest one can be used.
CREATE TABLE one_time_codes (
    id         INTEGER PRIMARY KEY AUTOINCREMENT,
    profile_id INTEGER NOT NULL REFERENCES profiles,
    mobile     TEXT NOT NULL,
    digest     TEXT NOT NULL,
    sent_at    INTEGER NOT NULL,
    tries_left INTEGER NOT NULL
);
CREATE INDEX codes_by_profile ON one_time_codes (profile_id);
CREATE INDEX codes_by_mobile ON one_time_codes (mobile);
