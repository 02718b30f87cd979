import QtQuick
import Velqora.Social
import Velqora.Ui

PlayerItem {
    id: root

    required property FresItems list
    required property string inviteCode
    required property bool armed

    onClicked: list.detailUser(index)

    details: Pressable {
        objectName: "copyCode"
        text: "کپی کد دعوت"
        implicitWidth: code.implicitWidth + 16
        implicitHeight: 22
        onClicked: root.list.onCopyInviteCode(root.index)

        Rectangle { anchors.fill: parent; radius: height / 2; color: Theme.well }

        Row {
            id: code

            anchors.centerIn: parent
            spacing: 4

            Icon { height: 22; name: "content_copy"; size: 13; color: Theme.muted }
            Label { height: 24; value: root.inviteCode; size: 12; color: Theme.muted; latinDigits: true }
        }
    }

    RowAction {
        objectName: "chatButton"
        text: "چت خصوصی"
        icon: "chat"
        tone: Theme.green
        onClicked: root.list.clickChat(root.index)
    }

    RowAction {
        objectName: "endButton"
        text: "پایان دوستی"
        icon: root.armed ? "priority_high" : "person_remove"
        tone: root.armed ? Theme.pink : Theme.quiet
        onClicked: root.list.removeItem(root.index)
    }
}
