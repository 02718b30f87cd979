import QtQuick
import Velqora.Social
import Velqora.Ui

PlayerItem {
    id: root

    required property ClanMembers panel
    required property bool owner
    required property int score
    required property int button

    objectName: "member" + index

    details: [
        Chip { objectName: "score"; value: "⭐ " + Kit.grouped(root.score); tone: Theme.orange; latinDigits: true },
        Chip { objectName: "ownerBadge"; visible: root.owner; value: "👑 صاحب کلن"; tone: Theme.gold }
    ]

    RowAction {
        objectName: root.button === ClanMember.Remove ? "removeButton" : "leaveButton"
        visible: root.button !== ClanMember.NoButton
        text: root.button === ClanMember.Remove ? "اخراج از کلن" : "خروج از کلن"
        icon: root.button === ClanMember.Remove ? "person_remove" : "logout"
        tone: Theme.pink
        onClicked: root.panel.removememberclan(root.index)
    }
}
