#pragma once

#include "server/storage/database.h"

namespace server {

/// The envelopes that rooms keep.
class History
{
public:
    explicit History(Database &db) : m_db(db) {}

    /// Oldest first.
    wire::Json of(const std::string &room) const;
    std::optional<int> authorOf(const std::string &room, const std::string &messageId) const;

    void add(const std::string &room, const std::string &messageId, int authorId,
             const std::string &envelope);
    void remove(const std::string &room, const std::string &messageId);
    void clear(const std::string &room);
    void setLimit(const std::string &room, int keptMessages);

private:
    void trim(const std::string &room);

    Database &m_db;
};

} // namespace server
