#pragma once

#include <string>

// What an operator can do to a database, also while its server runs. Each throws when it cannot.
namespace server {

class Database;

void setAdministrator(Database &db, int profileId, bool granted);

/// `json` must be a JSON object.
void setGlobalEntry(Database &db, const std::string &title, const std::string &json);

/// Removes the scores of one game, of every day.
void clearBoard(Database &db, int game);

} // namespace server
