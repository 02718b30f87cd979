import QtQuick
import Velqora.Social
import Velqora.Ui

PlayerItem {
    id: root

    required property ClanMembers panel
    required property bool owner
    required property int score
    required property bool removable
    required property bool leavable

    objectName: "member" + index

    details: [
        Chip { objectName: "score"; value: "⭐ " + Kit.grouped(root.score); tone: Theme.orange },
        Chip { objectName: "ownerBadge"; visible: root.owner; value: "👑"; tone: Theme.gold }
    ]

    RowAction {
        objectName: root.removable ? "removeButton" : "leaveButton"
        visible: root.removable || root.leavable
        text: root.removable ? "اخراج از کلن" : "خروج از کلن"
        icon: root.removable ? "person_remove" : "logout"
        tone: Theme.pink
        onClicked: root.panel.removememberclan(root.index)
    }
}
