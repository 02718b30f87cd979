import QtQuick
import QtQuick.Layouts
import Velqora.Social
import Velqora.Ui

// One clan: a tap enters its room.
Pressable {
    id: root

    required property ClanRows rows
    required property int list
    required property int index
    required property string name
    required property int level
    required property int memberCount
    required property int capacity
    required property int pet
    required property bool owned
    required property bool member

    objectName: "clan" + index
    text: name
    width: ListView.view.width
    height: 136
    pressedScale: 0.98
    onClicked: rows.clickChat(list, index)

    Card {
        anchors.fill: parent

        RowLayout {
            anchors.fill: parent
            anchors.margins: 10
            spacing: 10

            Rectangle {
                Layout.preferredWidth: 84
                Layout.preferredHeight: 84
                radius: 20
                color: Theme.accent(root.pet).lip

                Picture { anchors.centerIn: parent; name: Kit.pet(root.pet); size: 80 }
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 4

                // The mark sits beside the name, since the chips below can take a ten-digit level.
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 6

                    Label { objectName: "GroupnameText"; Layout.fillWidth: true; value: root.name; isName: true; size: 16; bold: true }
                    Chip { objectName: "ownClanChip"; visible: root.member && root.list === 1; value: "کلن خودم"; tone: Theme.pink }
                }

                RowLayout {
                    spacing: 6

                    Chip { objectName: "LevelText"; value: "سطح " + Kit.grouped(root.level); tone: Theme.violet }
                    Chip {
                        objectName: "CapacityText"
                        value: "👥 " + root.memberCount + " از " + root.capacity
                        tone: root.memberCount >= root.capacity ? Theme.orange : Theme.green
                    }
                }

                RowLayout {
                    spacing: 6

                    RowAction {
                        objectName: "membersButton"
                        text: "اعضا"
                        icon: "groups"
                        tone: Theme.blue
                        onClicked: root.rows.clickMembers(root.list, root.index)
                    }

                    RowAction {
                        objectName: "shareButton"
                        text: "اشتراک کد کلن"
                        icon: "share"
                        tone: Theme.green
                        onClicked: root.rows.ShareContent(root.list, root.index)
                    }

                    RowAction {
                        objectName: "reportButton"
                        visible: !root.owned
                        text: "گزارش تخلف"
                        icon: "flag"
                        tone: Theme.quiet
                        onClicked: root.rows.OnReportButton(root.list, root.index)
                    }

                    RowAction {
                        objectName: root.owned ? "btn_delete" : "btn_exit"
                        visible: root.owned || root.member
                        text: root.owned ? "حذف کلن" : "خروج از کلن"
                        icon: root.owned ? "delete" : "logout"
                        tone: Theme.pink
                        onClicked: root.owned ? root.rows.BtnRemove(root.list, root.index)
                                              : root.rows.BtnLeavGame(root.list, root.index)
                    }
                }
            }
        }
    }
}
