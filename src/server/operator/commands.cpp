/*
 * Carries out operator requests as database writes, throwing std::runtime_error for input it
 * refuses.
 */
#include "server/operator/commands.h"

#include "server/accounts/accounts.h"
#include "server/extrainfo/extrainfo.h"
#include "server/storage/database.h"

namespace server {

void setAdministrator(Database &db, int profileId, bool granted)
{
    // The global profile is refused before the update runs. Otherwise, no changed row means that
    // no profile has the id.
    if (profileId == globalProfileId ||
        db.run("UPDATE profiles SET is_admin = ? WHERE id = ?", granted, profileId) == 0)
        throw std::runtime_error("There is no player with that id");
}

void setGlobalEntry(Database &db, const std::string &title, const std::string &json)
{
    const auto entry = wire::parse(json);
    if (!entry || !entry->is_object())
        throw std::runtime_error("The entry must be a JSON object");
    // The parsed value is stored, not the text as given.
    writeExtraInfo(db, globalProfileId, title, wire::dump(*entry));
}

void clearBoard(Database &db, int game)
{
    db.run("DELETE FROM scores WHERE game = ?", game);
}

} // namespace server
