-- A like count stops at the largest int, as the game's counters do, rather than passing what it reads.
UPDATE profiles SET like_count = min(like_count, 2147483647);
DROP TRIGGER like_given;
CREATE TRIGGER like_given AFTER INSERT ON likes BEGIN
    UPDATE profiles SET like_count = min(like_count + 1, 2147483647) WHERE id = new.liked_id;
END;
