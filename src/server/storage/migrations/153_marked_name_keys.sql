-- A letter that holds a mark now has the key of the letter followed by the mark, which draw the same.
UPDATE profiles SET name_key = name_key(name);
UPDATE clans SET name_key = name_key(name);
