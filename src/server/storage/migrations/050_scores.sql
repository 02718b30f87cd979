-- The sum of one owner's points in one game on one day.
CREATE TABLE scores (
    game     INTEGER NOT NULL, -- 1 tournament, 2 axe, 3 mouse, 4 clan members, 5 clans, 6 cash competition
    day      TEXT NOT NULL,    -- yyyy-MM-dd; the all-time boards use 3000-01-10
    owner_id INTEGER NOT NULL, -- a profile, or a clan in game 5
    score    INTEGER NOT NULL,
    PRIMARY KEY (game, day, owner_id)
) WITHOUT ROWID;
CREATE INDEX scores_by_rank ON scores (game, day, score DESC, owner_id);
