-- A row lives until its receiver claims it or an administrator deletes it.
CREATE TABLE transfers (
    id          INTEGER PRIMARY KEY AUTOINCREMENT,
    sender_id   INTEGER NOT NULL REFERENCES profiles,
    receiver_id INTEGER NOT NULL REFERENCES profiles,
    kind        INTEGER NOT NULL, -- wire::TransferKind
    amount      INTEGER NOT NULL,
    status      INTEGER NOT NULL  -- wire::TransferStatus
);
CREATE INDEX transfers_by_receiver ON transfers (receiver_id, status);

-- The transfers as the routes list them.
CREATE VIEW transfer_log AS
SELECT transfers.id AS tblTransferredLog_ID, sender_id AS tblTransferredLog_SenderProfileID,
       receiver_id AS tblTransferredLog_ReceiverProfileID, kind AS tblTransferredLog_Type,
       amount AS tblTransferredLog_Amount, status AS tblTransferredLog_Status, name AS tblUsername
FROM transfers JOIN profiles ON profiles.id = sender_id;

-- What limits a sender, kept apart because it must outlast the transfers.
CREATE TABLE transfer_limits (
    profile_id     INTEGER PRIMARY KEY REFERENCES profiles,
    next_gift_at   INTEGER NOT NULL DEFAULT 0,
    named_inviter  INTEGER NOT NULL DEFAULT 0
);

-- At most one for each player. A newer upload gets a new id, so an approval never covers an unseen photo.
CREATE TABLE pending_photos (
    id         INTEGER PRIMARY KEY AUTOINCREMENT,
    profile_id INTEGER NOT NULL UNIQUE REFERENCES profiles,
    path       TEXT NOT NULL -- below the data directory, and below the server's address
);
