#pragma once

#include "core/rest/request.h"

// The server's per-profile entries, each a JSON text under a title.
namespace core {

/// The profile that holds the entries which all players share.
inline constexpr int globalProfileId = 1;

inline constexpr char cloudCopyTitle[] = "Data";

struct ExtraInfoQuery {
    int tblExtraInfo_tblProfileID_ID = 0;
    QString tblExtraInfo_Title;
    WIRE_RECORD(tblExtraInfo_tblProfileID_ID, tblExtraInfo_Title)
};

struct ExtraInfoRecord {
    int tblExtraInfo_tblProfileID_ID = 0;
    QString tblExtraInfo_Title;
    QString tblExtraInfo_Json;
    WIRE_RECORD(tblExtraInfo_tblProfileID_ID, tblExtraInfo_Title, tblExtraInfo_Json)
};

/// To be sent with Post.
Request readExtraInfo(int profileId, const QString &title);
/// To be sent with Post.
Request writeExtraInfo(int profileId, const QString &title, const QString &json);
/// To be sent with Delete.
Request deleteExtraInfo(int profileId, const QString &title);

/// The entry in the reply to a read. Nothing when it is missing or is no JSON object.
template <typename Record>
std::optional<Record> entryOf(const Reply &reply)
{
    return platform::fromJsonText<Record>(reply.text("tblExtraInfo_Json"));
}

} // namespace core
