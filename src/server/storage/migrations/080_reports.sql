CREATE TABLE reports (
    id          INTEGER PRIMARY KEY AUTOINCREMENT,
    reporter_id INTEGER NOT NULL REFERENCES profiles,
    reported_id INTEGER NOT NULL REFERENCES profiles,
    description TEXT NOT NULL,
    created_at  INTEGER NOT NULL,
    is_active   INTEGER NOT NULL DEFAULT 1 -- until an administrator has dealt with it
);
