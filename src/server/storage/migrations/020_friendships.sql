-- A request, and once it is accepted a friendship with its private room.
CREATE TABLE friendships (
    id          INTEGER PRIMARY KEY AUTOINCREMENT,
    sender_id   INTEGER NOT NULL REFERENCES profiles,
    receiver_id INTEGER NOT NULL REFERENCES profiles,
    is_accepted INTEGER NOT NULL DEFAULT 0,
    room_name   TEXT NOT NULL UNIQUE -- holds "PR_"
);
CREATE INDEX friendships_by_sender ON friendships (sender_id);
CREATE INDEX friendships_by_receiver ON friendships (receiver_id);
