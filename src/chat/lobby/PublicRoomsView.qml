import QtQuick
import QtQuick.Layouts
import Velqora.Chat
import Velqora.Core
import Velqora.Ui

Page {
    id: root

    required property PublicRoomList controller

    readonly property Tone red: Tone { top: "#ff6257"; bottom: "#d3202b" }
    readonly property list<Tone> tones: [Theme.blue, Theme.gold, Theme.violet, Theme.green,
                                         Theme.orange, Theme.pink, red, Theme.blue]

    title: "چت روم‌ها"
    onBack: controller.close()

    actions: BalancePill {
        objectName: "messagesLeft"
        text: "پیام‌های باقی‌مانده"
        picture: Theme.message
        amount: Player.messages
        onClicked: root.controller.openConverter()
    }

    ScrollColumn {
        anchors.fill: parent

        GridLayout {
            columns: 2
            rowSpacing: Theme.gap
            columnSpacing: Theme.gap

            Repeater {
                model: root.controller.rooms

                Candy {
                    id: tile

                    required property int index
                    required property var modelData

                    objectName: "publicRoom" + (index + 1)
                    Layout.fillWidth: true
                    implicitHeight: 178
                    text: modelData.title
                    tone: root.tones[index]
                    radius: 24
                    onClicked: root.controller.enterRoom(index)

                    Column {
                        anchors.centerIn: parent
                        width: parent.width - 16

                        Rectangle {
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 74
                            height: 74
                            radius: 37
                            color: Qt.alpha(Theme.paper, 0.85)

                            Picture { anchors.centerIn: parent; name: tile.modelData.picture; size: 54 }
                        }

                        Title {
                            width: parent.width
                            height: 34
                            value: tile.text
                            color: tile.tone.text
                            centered: true
                        }

                        Label {
                            width: parent.width
                            height: 24
                            topPadding: -6
                            value: tile.modelData.note
                            size: 12
                            color: tile.tone.text
                            centered: true
                        }

                        Chip {
                            objectName: "listOnline" + (tile.index + 1)
                            anchors.horizontalCenter: parent.horizontalCenter
                            value: "افراد آنلاین: " + Kit.grouped(root.controller.counts.listOnline[tile.index])
                            color: Theme.well
                        }
                    }
                }
            }
        }
    }
}
