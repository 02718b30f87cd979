-- What a reply may quote of a kept row, as `wire::hub::quoteKey` gives it. The hub fills in the rows kept
-- before, since only it reads envelopes.
ALTER TABLE room_messages ADD COLUMN quote_key TEXT;
CREATE INDEX room_messages_by_quote ON room_messages (room, quote_key);
