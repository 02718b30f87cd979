-- Every desktop installation used to describe itself with the same words, which bound an account to no
-- device in particular. Now each has its own; an account that holds the old words is bound to none until it
-- moves, rather than to a device that no installation is any longer.
UPDATE profiles SET device = '' WHERE device LIKE 'Desktop|Velqora|PC|%';
