-- Each event is told to its player once: a friend request, its acceptance, a transfer.
ALTER TABLE friendships ADD COLUMN told_request INTEGER NOT NULL DEFAULT 0;
ALTER TABLE friendships ADD COLUMN told_answer INTEGER NOT NULL DEFAULT 0;
ALTER TABLE transfers ADD COLUMN is_told INTEGER NOT NULL DEFAULT 0;
-- Whatever came before was told then, or is long past.
UPDATE friendships SET told_request = 1, told_answer = is_accepted;
UPDATE transfers SET is_told = 1;

-- The latest decision on a player's photo, of which an administrator then tells the player.
CREATE TABLE reviewed_photos (
    owner_id    INTEGER PRIMARY KEY,
    approved    INTEGER NOT NULL,
    reviewed_at INTEGER NOT NULL
);
