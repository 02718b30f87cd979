#pragma once

#include "server/storage/database.h"

namespace server {

/// The envelopes that rooms keep.
class History
{
public:
    explicit History(Database &db);

    /// Oldest first.
    wire::Json of(const std::string &room) const;
    std::optional<int> authorOf(const std::string &room, const std::string &messageId) const;
    /// Whether a kept row is the one that a reply quotes, by `quoteKeyOf`.
    bool holdsQuote(const std::string &room, const std::string &quoteKey) const;

    void add(const std::string &room, const std::string &messageId, int authorId, const std::string &envelope,
             const std::string &quoteKey);
    void remove(const std::string &room, const std::string &messageId);
    void clear(const std::string &room);
    void setLimit(const std::string &room, int keptMessages);

private:
    void trim(const std::string &room);

    Database &m_db;
};

} // namespace server
