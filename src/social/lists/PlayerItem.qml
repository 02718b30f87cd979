import QtQuick
import QtQuick.Layouts
import Velqora.Ui

// The row of a ListedPlayer. Children are its buttons; `details` go under the name, and wrap onto a second
// line, which the row grows for, where a ten-digit level and score leave no room on one.
Pressable {
    id: root

    default property alias actions: buttons.data
    property alias details: line.data
    property alias showsLevel: levelChip.visible
    required property int index
    required property string name
    required property int avatar
    required property string photo
    required property int level
    required property int supporterTier
    // Its place among the rows that arrived with it.
    property int entryPosition: index

    objectName: "player" + index
    text: name
    width: ListView.view.width
    height: Math.max(74, column.implicitHeight + 20)
    pressedScale: 0.98
    ListView.onAdd: entry.start()

    SequentialAnimation {
        id: entry

        PropertyAction { target: plate; property: "opacity"; value: 0 }
        PauseAnimation { duration: Math.max(0, root.entryPosition) * 100 }
        ParallelAnimation {
            NumberAnimation { target: plate; property: "opacity"; to: 1; duration: 400 }
            NumberAnimation {
                target: plate
                property: "scale"
                from: 0.8
                to: 1
                duration: 400
                easing.type: Easing.OutBack
            }
        }
    }

    Card {
        id: plate

        anchors.fill: parent

        RowLayout {
            anchors.fill: parent
            anchors.margins: 10
            spacing: 10

            Avatar {
                avatar: root.avatar
                photo: root.photo
                size: 54
                ring: badge.visible ? Theme.gold.top : Theme.accent(root.avatar).top

                Picture {
                    id: badge

                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.margins: -5
                    visible: name !== ""
                    name: Kit.supporterBadge(root.supporterTier)
                    size: 26
                }
            }

            ColumnLayout {
                id: column

                Layout.fillWidth: true
                spacing: 1

                Label { objectName: "playernameText"; Layout.fillWidth: true; value: root.name; isName: true; size: 16; bold: true }

                Flow {
                    id: line

                    Layout.fillWidth: true
                    spacing: 6

                    Chip { id: levelChip; objectName: "levelChip"; value: "سطح " + Kit.grouped(root.level); tone: Theme.violet }
                }
            }

            RowLayout { id: buttons; Layout.fillWidth: false; spacing: 6 }
        }
    }
}
