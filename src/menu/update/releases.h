#pragma once

#include "platform/json.h"

#include <QStringList>

namespace menu {

/// The global entries "bazaar" and "direct".
struct UpdateInfoRecord {
    QString description; ///< The changes, with "$" between them.
    int versioncode = 0;
    int force = 0; ///< The lowest version that may go on running.
    WIRE_RECORD(description, versioncode, force)
};

struct TranslationInfo {
    QString description; ///< HTML.
    WIRE_RECORD(description)
};

struct StoreVersion {
    int versionCode = 0;
    QString versionNumber;
    QList<TranslationInfo> translationInfos;
    WIRE_RECORD(versionCode, versionNumber, translationInfos)
};

struct StoreRelease {
    QList<StoreVersion> versions;
    WIRE_RECORD(versions)
};

/// The second store's reply.
struct ReleaseList {
    QList<StoreRelease> releases;
    WIRE_RECORD(releases)
};

struct UpdateOffer {
    QString changes; ///< One "- " line for each.
    bool forced = false;

    bool operator==(const UpdateOffer &) const = default;
};

// Nothing when the installed version is up to date.
std::optional<UpdateOffer> CheckUpdate(const UpdateInfoRecord &newest, int installed);
std::optional<UpdateOffer> CheckUpdatestore(const QList<StoreVersion> &versions, int installed);

/// Turns a change text in HTML into "- " lines.
QString ChangeLogText(QString message);

} // namespace menu
