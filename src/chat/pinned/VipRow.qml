import QtQuick
import Velqora.Chat
import Velqora.Ui

PinnedCard {
    id: root

    required property PinnedRows pinned

    objectName: "vipRow"
    visible: pinned.vipShown
    heading: pinned.vip.name
    text: pinned.vip.text
    tone: Theme.pink
    onClicked: pinned.dismissVip()

    emblem: FramedAvatar {
        anchors.centerIn: parent
        avatar: root.pinned.vip.avatar
        photo: root.pinned.vip.photo
        effect: root.pinned.vip.effect
        framed: true
        crowned: true
    }
}
