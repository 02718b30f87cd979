-- The latest refusal of a friend request, of which the refusing player then tells the other.
CREATE TABLE refused_requests (
    requester_id INTEGER NOT NULL,
    refuser_id   INTEGER NOT NULL,
    refused_at   INTEGER NOT NULL,
    PRIMARY KEY (refuser_id, requester_id)
) WITHOUT ROWID;
