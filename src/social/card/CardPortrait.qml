import QtQuick
import Velqora.Social
import Velqora.Ui

// The player's face, under a crown while they are VIP. A tap shows it large.
Pressable {
    id: root

    required property RequestFrensManager card

    objectName: "Request_avatar"
    text: "تصویر پروفایل"
    implicitWidth: 108
    implicitHeight: 108
    onClicked: card.openavatar()

    Avatar {
        anchors.fill: parent
        avatar: root.card.avatar
        photo: root.card.photo
        ring: root.card.framed ? Theme.gold.top : Theme.text
        border.width: 4
    }

    Picture {
        id: crown

        objectName: "Vipcrown"
        anchors.horizontalCenter: parent.horizontalCenter
        y: -29
        visible: root.card.crowned
        name: "👑"
        size: 46
        transformOrigin: Item.Bottom

        SequentialAnimation on rotation {
            running: crown.visible
            loops: Animation.Infinite

            NumberAnimation { from: -8; to: 8; duration: 900; easing.type: Easing.InOutSine }
            NumberAnimation { from: 8; to: -8; duration: 900; easing.type: Easing.InOutSine }
        }
    }
}
