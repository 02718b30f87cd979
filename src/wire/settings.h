/*
 * Gathers the settings in a plain struct whose member initializers do the lookups. Constructing a
 * Settings therefore reads the environment member by member, and a later change to a variable does
 * not reach an existing object. A member given a value in aggregate initialization skips its
 * lookup.
 */
#pragma once

#include <string>

namespace wire {

/// The environment variable of that name, or else the default that the build was configured with.
std::string textSetting(const char *name);
// Text that is not a whole decimal number, such as "12x" or nothing at all, gives the configured
// default, and 0 if that does not parse either.
int numberSetting(const char *name);

/// Every setting of the game and the server. docs/settings.md explains them.
struct Settings {
    // A name used here needs an entry among the defaults too, or construction throws when the
    // variable is unset.
    std::string signingSuffix = textSetting("VELQORA_SIGNING_SUFFIX");
    std::string registrationToken = textSetting("VELQORA_REGISTRATION_TOKEN");
    std::string saveKey = textSetting("VELQORA_SAVE_KEY");
    std::string oidcIssuer = textSetting("VELQORA_OIDC_ISSUER");
    std::string webClientId = textSetting("VELQORA_OIDC_CLIENT_ID");
    std::string webClientSecret = textSetting("VELQORA_OIDC_CLIENT_SECRET");

    // A 0 may have been set as such or be the last resort for unreadable text; the number does not
    // tell which.
    int appId = numberSetting("VELQORA_APP_ID");
    int versionCode = numberSetting("VELQORA_VERSION_CODE");
    std::string market = textSetting("VELQORA_MARKET");
    int gameRoomType = numberSetting("VELQORA_GAME_ROOM_TYPE");
    int localServerPort = numberSetting("VELQORA_LOCAL_SERVER_PORT");
    std::string localServerDir = textSetting("VELQORA_LOCAL_SERVER_DIR");
    std::string probeUrl = textSetting("VELQORA_PROBE_URL");
    std::string pictureHosts = textSetting("VELQORA_PICTURE_HOSTS");
    std::string webGamesUrl = textSetting("VELQORA_WEB_GAMES_URL");

    std::string packageId = textSetting("VELQORA_PACKAGE_ID");
    std::string telegramUrl = textSetting("VELQORA_TELEGRAM_URL");
    std::string bazaarUrl = textSetting("VELQORA_BAZAAR_URL");
    std::string myketUrl = textSetting("VELQORA_MYKET_URL");
    std::string directUrl = textSetting("VELQORA_DIRECT_URL");
    std::string bazaarDeveloperUrl = textSetting("VELQORA_BAZAAR_DEVELOPER_URL");
    std::string myketDeveloperUrl = textSetting("VELQORA_MYKET_DEVELOPER_URL");
    std::string storeLookupUrl = textSetting("VELQORA_STORE_LOOKUP_URL");

    std::string adminSalt = textSetting("VELQORA_ADMIN_SALT");
    std::string adminDigest = textSetting("VELQORA_ADMIN_DIGEST");
    int blockSeconds = numberSetting("VELQORA_BLOCK_SECONDS");
    std::string codeSender = textSetting("VELQORA_CODE_SENDER");
};

} // namespace wire
