/*
 * Defines the data that clan code passes around: the record a clan arrives in, a view of it for
 * one player that QML reads by property, and the bodies of the clan requests. Code elsewhere fills
 * the bodies and sends them as JSON.
 */
#pragma once

#include "wire/record.h"

#include <QObject>

namespace social {

/// A clan as the server lists it.
struct ClanRoomRow {
    int roomID = 0;
    int profileID = 0; ///< The owner.
    QString roomName;
    QString socketRoomName; ///< Its room on the chat hub.
    QString invitationCode;
    int memberCount = 0;
    int roomPic = 0;
    int roomLevel = 1;
    int roomCapacity = 0;
    bool isMember = false;
    WIRE_RECORD(roomID, profileID, roomName, socketRoomName, invitationCode, memberCount, roomPic, roomLevel,
                roomCapacity, isMember)
};

/// A clan row, as one viewer sees it.
struct ItemGroupGame {
    Q_GADGET
    Q_PROPERTY(int clanId READ clanId)
    Q_PROPERTY(QString name READ name)
    Q_PROPERTY(int level READ level)
    Q_PROPERTY(int memberCount READ memberCount)
    Q_PROPERTY(int capacity READ capacity)
    Q_PROPERTY(int pet READ pet)
    Q_PROPERTY(bool owned READ isOwned)
    Q_PROPERTY(bool member MEMBER ismember)

public:
    ClanRoomRow clan;
    // Must be set to the viewer's profile id by whoever builds the row, since isOwned() compares
    // it with the owner's id and so decides between deleting and leaving.
    int MyProfile_ID = 0;
    bool ismember = false;

    int clanId() const { return clan.roomID; }
    QString name() const { return clan.roomName; }
    int level() const { return clan.roomLevel; }
    int memberCount() const { return clan.memberCount; }
    int capacity() const { return clan.roomCapacity; }
    int pet() const { return clan.roomPic; }
    bool isOwned() const { return clan.profileID == MyProfile_ID; }
};

// The bodies of the clan requests.

struct RoomCreateBody {
    // The founding form sets fields of this body by name, and C++ wants such names in the order of
    // declaration, so keep the order.
    int tblGameRoom_tblProfile_ID = 0;
    QString tblGameRoom_Name;
    int tblGameRoom_RoomPic = 0;
    QString tblGameRoom_RoomType = "Public";
    // The form leaves the type, capacity and level alone, so a new clan is asked for as "Public",
    // with 8 places, at level 1.
    int tblGameRoom_RoomCapacity = 8;
    int tbltblGameRoom_Type = 0;
    int tbltblGameRoom_level = 1;
    WIRE_RECORD(tblGameRoom_tblProfile_ID, tblGameRoom_Name, tblGameRoom_RoomPic, tblGameRoom_RoomType,
                tblGameRoom_RoomCapacity, tbltblGameRoom_Type, tbltblGameRoom_level)
};

struct RoomJoinBody {
    int tblGameRoom_ID = 0;
    int tblGameRoomJoin_tblProfile_ID = 0;
    int tblGameRoom_RoomCapacity = 0;
    WIRE_RECORD(tblGameRoom_ID, tblGameRoomJoin_tblProfile_ID, tblGameRoom_RoomCapacity)
};

struct RoomMemberBody {
    // Filled by position, clan first and player second. Both are int, so a swap would still
    // compile.
    int tblGameRoom_ID = 0;
    int tblGameRoom_tblProfile_ID = 0;
    WIRE_RECORD(tblGameRoom_ID, tblGameRoom_tblProfile_ID)
};

struct RoomIdBody {
    int tblGameRoom_ID = 0;
    WIRE_RECORD(tblGameRoom_ID)
};

} // namespace social
