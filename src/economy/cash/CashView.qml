import QtQuick
import QtQuick.Layouts
import Velqora.Core
import Velqora.Economy
import Velqora.Ui

Page {
    id: root

    required property CashController controller
    readonly property int goal: controller.milestones.length === 3 ? controller.milestones[2].score : 0

    title: "مسابقه نقدی"
    onBack: root.controller.close()

    actions: [
        IconButton {
            objectName: "winnersButton"
            text: "برنده‌ها"
            icon: "emoji_events"
            onClicked: root.controller.click_show_winner()
        },
        IconButton {
            objectName: "infoButton"
            text: "راهنما"
            icon: "help_outline"
            onClicked: root.controller.clickinfo()
        }
    ]

    component TimeBox: Card {
        property alias value: number.value
        property alias unit: caption.value

        implicitWidth: 64
        implicitHeight: 66

        Title {
            id: number

            anchors.horizontalCenter: parent.horizontalCenter
            y: 6
            size: 26
        }
        Label {
            id: caption

            anchors.horizontalCenter: parent.horizontalCenter
            y: 42
            size: 12
            color: Theme.muted
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 12

        Label {
            Layout.alignment: Qt.AlignHCenter
            value: "تا پایان مسابقه"
            color: Theme.muted
            size: 14
        }

        // A clock, read from left to right like any other.
        Row {
            objectName: "countdown"
            Layout.alignment: Qt.AlignHCenter
            spacing: 8
            LayoutMirroring.enabled: false

            Repeater {
                model: [
                    { name: "time_day", unit: "روز" },
                    { name: "time_hr", unit: "ساعت" },
                    { name: "time_min", unit: "دقیقه" },
                    { name: "time_sec", unit: "ثانیه" }
                ]

                TimeBox {
                    required property int index
                    required property var modelData

                    objectName: modelData.name
                    value: root.controller.timeLeft[index] ?? ""
                    unit: modelData.unit
                }
            }
        }

        Card {
            Layout.fillWidth: true
            implicitHeight: 176
            color: "#2affd95a"
            border.color: Theme.gold.top

            RowLayout {
                x: 14
                y: 10
                width: parent.width - 28

                Title { Layout.fillWidth: true; value: "امتیاز تو"; size: 18 }
                Title {
                    objectName: "txtmyscore"
                    value: Kit.grouped(root.controller.myScore)
                    size: 22
                    color: Theme.gold.top
                }
            }

            Item {
                id: track

                x: 56
                y: 44
                width: parent.width - 112
                height: 124

                ProgressBar {
                    objectName: "slider"
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width
                    value: root.goal > 0 ? Math.min(1, fill.shown / root.goal) : 0
                }

                Repeater {
                    model: root.controller.milestones

                    MilestoneMarker {
                        required property var modelData

                        score: modelData.score
                        prize: modelData.prize
                        place: modelData.place
                        reachedValue: fill.shown
                        onReachedNow: if (index === 0) confetti.play()
                    }
                }

                Burst { id: confetti; x: track.width * (1 - (root.controller.milestones[0]?.place ?? 0)); y: track.height / 2 }
            }
        }

        BoardList {
            Layout.fillWidth: true
            Layout.fillHeight: true
            rows: root.controller.rows
            unit: "⭐"
            ownTint: "blue"
            emptyPicture: "💵"
            emptyText: "هنوز کسی امتیاز نگرفته؛ اولین نفر باش!"
            onChosen: rank => root.controller.DetailUser(rank)
        }
    }

    QtObject {
        id: fill

        property real shown: 0
        readonly property int target: Math.min(root.controller.myScore, root.goal)

        onTargetChanged: {
            rise.stop()
            if (target === 0)
                shown = 0
            else {
                rise.to = target
                rise.restart()
            }
        }
    }

    NumberAnimation { id: rise; target: fill; property: "shown"; duration: 4000; easing.type: Easing.OutCubic }

    overlay: Panel {
        objectName: "panel_winner"
        open: root.controller.winnersOpen
        title: "برنده‌های قرعه‌کشی"
        picture: "🎉"
        onDismissed: root.controller.closePanelWinner()

        StateList {
            objectName: "ContentScrollwinner"
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(340, Math.max(150, contentHeight))
            rows: root.controller.winners
            emptyPicture: "🎟️"
            emptyText: "اسم برنده‌ها به‌زودی اینجا میاد"
            delegate: WinnerCard {}
        }
    }
}
