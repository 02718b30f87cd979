# The defaults of the settings in src/wire/settings.h. docs/settings.md explains them.
macro(velqora_setting name default)
    set(${name} "${default}" CACHE STRING "See docs/settings.md")
    string(APPEND VELQORA_SETTING_DEFAULTS "{\"${name}\", R\"setting(${${name}})setting\"},\n")
endmacro()

velqora_setting(VELQORA_SIGNING_SUFFIX "vq7Lm2Xe9Rk4Tz")
velqora_setting(VELQORA_REGISTRATION_TOKEN "507318264")
velqora_setting(VELQORA_SAVE_KEY "djNsUTByYS1zNHZlLUszeS05ZjJiN2MxZDhlNmE1MDQ=")
velqora_setting(VELQORA_OIDC_ISSUER "https://accounts.google.com")
velqora_setting(VELQORA_OIDC_CLIENT_ID "")
velqora_setting(VELQORA_OIDC_CLIENT_SECRET "")

velqora_setting(VELQORA_APP_ID "1")
velqora_setting(VELQORA_VERSION_CODE "1")
velqora_setting(VELQORA_MARKET "Direct")
velqora_setting(VELQORA_GAME_ROOM_TYPE "0")
velqora_setting(VELQORA_LOCAL_SERVER_PORT "27615")
velqora_setting(VELQORA_LOCAL_SERVER_DIR "")
velqora_setting(VELQORA_PROBE_URL "")
velqora_setting(VELQORA_PICTURE_HOSTS "")
velqora_setting(VELQORA_WEB_GAMES_URL "")

velqora_setting(VELQORA_PACKAGE_ID "app.velqora.game")
velqora_setting(VELQORA_TELEGRAM_URL "https://velqora.example/telegram")
velqora_setting(VELQORA_BAZAAR_URL "https://velqora.example/bazaar")
velqora_setting(VELQORA_MYKET_URL "https://velqora.example/myket")
velqora_setting(VELQORA_DIRECT_URL "https://velqora.example/download")
velqora_setting(VELQORA_BAZAAR_DEVELOPER_URL "https://velqora.example/bazaar/developer")
velqora_setting(VELQORA_MYKET_DEVELOPER_URL "https://velqora.example/myket/developer")
velqora_setting(VELQORA_STORE_LOOKUP_URL "")

velqora_setting(VELQORA_ADMIN_SALT "")
velqora_setting(VELQORA_ADMIN_DIGEST "")
velqora_setting(VELQORA_BLOCK_SECONDS "3600")
velqora_setting(VELQORA_CODE_SENDER "")

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/generated/settingdefaults.inc
     CONTENT "@VELQORA_SETTING_DEFAULTS@" @ONLY)
