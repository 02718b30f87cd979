import QtQuick
import QtQuick.Layouts
import Velqora.Core
import Velqora.Tournaments
import Velqora.Ui

Page {
    id: root

    required property LevelPanel controller
    readonly property bool won: controller.won

    title: "مرحله " + controller.number
    hasBack: !won
    onBack: controller.closepanel2048()
    onWonChanged: if (won) burst.play()
    actions: BalancePill { text: "سکه"; amount: Player.coins; enabled: false }
    background: Picture { anchors.fill: parent; name: "tournament/sky"; fillMode: Image.PreserveAspectCrop }
    overlay: Burst { id: burst; anchors.centerIn: parent }

    Connections {
        target: root.controller

        function onTargetHit(target: int, cell: int, picture: string) {
            const start = board.mapToItem(root, board.cellX(cell), board.cellY(cell))
            const goal = slots.itemAt(target).mapToItem(root, 42, 2)
            flyingBottle.createObject(root, { name: picture, x: start.x, y: start.y, goal: goal })
        }
    }

    Component { id: flyingBottle; FlyingBottle {} }

    ColumnLayout {
        anchors.fill: parent
        spacing: 10

        RowLayout {
            spacing: Theme.gap

            LevelCounter {
                objectName: "scoreText"
                Layout.fillWidth: true
                picture: "⭐"
                caption: "امتیاز"
                value: Kit.grouped(root.controller.score)
                valueColor: Theme.gold.top
            }

            LevelCounter {
                objectName: "movementText"
                Layout.fillWidth: true
                picture: "👟"
                caption: "حرکت باقی‌مانده"
                value: root.controller.moves
                valueColor: root.controller.moves > 20 ? Theme.text : Theme.negative
            }
        }

        Item { Layout.fillHeight: true }

        Title {
            Layout.fillWidth: true
            visible: root.height > 760
            value: root.won ? "همه رو ساختی!" : "این بطری‌ها رو بساز"
            size: 19
            color: root.won ? Theme.positive : Theme.muted
            centered: true
        }

        Row {
            Layout.alignment: Qt.AlignHCenter
            spacing: Theme.gap

            Repeater { id: slots; model: root.controller.targets; TargetSlot {} }
        }

        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: width

            BoardView {
                id: board

                objectName: "board"
                anchors.fill: parent
                enabled: root.controller.overlay === LevelPanel.None
                tiles: root.controller.tiles
                onSwiped: (dx, dy) => root.controller.swipe(dx, dy)
            }

            GameOverlay { anchors.fill: parent; controller: root.controller }
        }

        Item { Layout.fillHeight: true }

        Item {
            Layout.fillWidth: true
            implicitHeight: 64

            Button {
                objectName: "Submitscore"
                anchors.fill: parent
                visible: root.won
                text: "پایان ماموریت و ثبت امتیاز"
                picture: "🏁"
                onClicked: root.controller.click_submit2048()
            }

            Card {
                objectName: "help2048"
                anchors.fill: parent
                visible: root.controller.help && !root.won

                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 10
                    anchors.rightMargin: 10

                    SwipeFinger {}
                    Paragraph {
                        value: "انگشتت رو به هر طرف بکش؛ دو بطری مثل هم که به هم برسن، یه بطری بهتر می‌شن."
                        size: 13
                    }
                }
            }
        }
    }
}
