import QtQuick
import Velqora.Ui

// A player's avatar, or a clan's pet.
Item {
    id: root

    property bool clan
    property int avatar
    property alias photo: face.photo
    property alias ring: face.ring
    property real size: 44

    implicitWidth: size
    implicitHeight: size

    Avatar { id: face; visible: !root.clan; avatar: root.avatar; size: root.size }
    Picture { visible: root.clan; name: root.clan ? Kit.pet(root.avatar) : ""; size: root.size }
}
