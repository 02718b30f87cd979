-- Names are now compared by their confusable skeleton, so a letter of another script that draws the same, a
-- blank filler, tatweel or a mark over a letter no longer makes a name of its own. Stored names stay as they are.
UPDATE profiles SET name_key = name_key(name);
UPDATE clans SET name_key = name_key(name);
