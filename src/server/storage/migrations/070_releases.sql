-- The first version is published in every store, so that its players see what is new in it.
INSERT INTO extra_info VALUES
    (1, 'bazaar', '{"description":"اولین نسخه","versioncode":1,"force":0}'),
    (1, 'direct', '{"description":"اولین نسخه","versioncode":1,"force":0}'),
    (1, 'myket', '{"releases":[{"versions":[{"versionCode":1,"versionNumber":"1.0.0","translationInfos":[]}]}]}');
