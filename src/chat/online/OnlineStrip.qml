import QtQuick
import Velqora.Chat
import Velqora.Ui

ListView {
    id: root

    required property OnlineList list

    objectName: "panelOnline"
    model: list.rows
    orientation: ListView.Horizontal
    boundsBehavior: Flickable.StopAtBounds
    cacheBuffer: 0
    spacing: 2
    clip: true

    delegate: OnlineUserItem { onClicked: root.list.submitItem(index) }

    footer: Item {
        width: root.list.hasMore ? 52 : 0
        height: root.height
        visible: root.list.hasMore

        IconButton {
            objectName: "MoreUsers"
            anchors.horizontalCenter: parent.horizontalCenter
            text: "بقیه"
            icon: "more_horiz"
            onClicked: root.list.moreOnlineUsers()
        }
    }
}
