-- A new server runs a 30-day competition with three milestones, and has drawn no winners yet.
WITH ending (at) AS (SELECT datetime('now', 'localtime', '+30 days'))
INSERT OR IGNORE INTO extra_info SELECT 1, 'cash', json_object(
    'time', strftime('%m/%d/%Y ', at) ||
            printf('%02d', (CAST(strftime('%H', at) AS INTEGER) + 11) % 12 + 1) || strftime(':%M:%S ', at) ||
            iif(CAST(strftime('%H', at) AS INTEGER) < 12, 'AM', 'PM'),
    'score1', 100, 'score2', 300, 'score3', 600,
    'rewrad1', '50 هزار تومن شارژ',
    'rewrad2', '200 هزار تومن نقد',
    'rewrad3', '500 هزار تومن نقد')
FROM ending;
INSERT OR IGNORE INTO extra_info VALUES (1, 'winner', json_object('show', 0, 'winners', json_array()));
