-- The daily boards whose podium has had its plus.
CREATE TABLE paid_podiums (
    game INTEGER NOT NULL,
    day  TEXT NOT NULL,
    PRIMARY KEY (game, day)
) WITHOUT ROWID;

-- The bottles in each "inventory" entry. The triggers keep the sums, so that ranking parses no JSON.
CREATE TABLE inventory_totals (
    profile_id INTEGER PRIMARY KEY,
    total      INTEGER NOT NULL
);
CREATE INDEX inventory_totals_by_rank ON inventory_totals (total DESC, profile_id);

CREATE VIEW inventory_sums AS
SELECT profile_id,
       (SELECT CAST(min(total(max(0, CAST(value AS INTEGER))), 2147483647) AS INTEGER)
        FROM json_each(iif(json_valid(extra_info.json), extra_info.json, '{}'))
        WHERE key GLOB 'bo[89]' OR key GLOB 'bo1[0-7]') AS total
FROM extra_info
WHERE title = 'inventory';

CREATE TRIGGER inventory_added AFTER INSERT ON extra_info WHEN new.title = 'inventory' BEGIN
    INSERT INTO inventory_totals SELECT * FROM inventory_sums WHERE profile_id = new.profile_id;
END;

CREATE TRIGGER inventory_changed AFTER UPDATE ON extra_info WHEN new.title = 'inventory' BEGIN
    UPDATE inventory_totals SET total = (SELECT total FROM inventory_sums WHERE profile_id = new.profile_id)
    WHERE profile_id = new.profile_id;
END;

CREATE TRIGGER inventory_removed AFTER DELETE ON extra_info WHEN old.title = 'inventory' BEGIN
    DELETE FROM inventory_totals WHERE profile_id = old.profile_id;
END;
