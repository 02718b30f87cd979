-- Which Unicode data the stored name keys were made with. A start that finds other data keys the names anew;
-- this table starts empty, so the first start after this keys them by the fold that takes the skeleton
-- before case folding.
CREATE TABLE name_key_versions (version TEXT NOT NULL);
