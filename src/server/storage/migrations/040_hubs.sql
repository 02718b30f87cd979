-- A chat block. The row stays after its time has run out, until the game lifts it.
CREATE TABLE blocks (
    profile_id INTEGER PRIMARY KEY REFERENCES profiles,
    ends_at    INTEGER NOT NULL
);

-- A room that is not listed keeps the usual number of messages.
CREATE TABLE room_limits (
    room          TEXT PRIMARY KEY,
    kept_messages INTEGER NOT NULL
) WITHOUT ROWID;

CREATE TABLE room_messages (
    id         INTEGER PRIMARY KEY,
    room       TEXT NOT NULL,
    message_id TEXT NOT NULL, -- chosen by the sender; a sticker has none
    author_id  INTEGER NOT NULL REFERENCES profiles,
    envelope   TEXT NOT NULL
);
CREATE INDEX room_messages_by_room ON room_messages (room, id);
