import QtQuick
import QtQuick.Layouts
import Velqora.Economy
import Velqora.Ui

ColumnLayout {
    id: root

    required property MissionController controller

    spacing: 10

    RowLayout {
        Layout.fillWidth: true
        spacing: 8

        Card {
            Layout.fillWidth: true
            implicitHeight: 56

            RowLayout {
                anchors.fill: parent
                anchors.margins: 10
                spacing: 6

                Picture { name: "⏰"; size: 28 }
                ColumnLayout {
                    spacing: 0
                    Label { value: "تا ماموریت‌های بعدی"; color: Theme.muted; size: 12 }
                    Title {
                        objectName: "dayTimer"
                        value: root.controller.dayWait.text
                        size: 19
                    }
                }
            }
        }

        Candy {
            objectName: "freeCoinButton"
            implicitWidth: 150
            implicitHeight: 61
            text: "سکه رایگان"
            enabled: root.controller.freeCoinReady
            tone: Theme.orange
            onClicked: root.controller.freecoin()

            RowLayout {
                anchors.centerIn: parent
                spacing: 6

                Picture { name: Theme.coin; size: 30 }
                ColumnLayout {
                    spacing: -4
                    Title { value: "سکه رایگان"; size: 17; color: Theme.text }
                    Label {
                        objectName: "freeCoinTimer"
                        value: root.controller.freeCoinReady ? "بزن و بگیر!" : root.controller.freeCoinWait.text
                        size: 12
                    }
                }
            }
        }
    }

    ListView {
        id: list

        Layout.fillWidth: true
        Layout.fillHeight: true
        spacing: 8
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: root.controller.rows

        delegate: MissionRow {
            required property var modelData

            width: list.width
            objectName: "mission" + modelData.id
            row: modelData
            onClaimed: root.controller.GetCoin(modelData.id)
            onHelpAsked: root.controller.openHelp(modelData.id)
        }

        Label {
            anchors.centerIn: parent
            visible: list.count === 0
            value: "امروز ماموریتی نداری، فردا سر بزن!"
            color: Theme.muted
        }
    }

    Card {
        Layout.fillWidth: true
        implicitHeight: summary.implicitHeight + 24

        ColumnLayout {
            id: summary

            anchors.fill: parent
            anchors.margins: 12
            spacing: 8

            RowLayout {
                spacing: 8

                Title { Layout.fillWidth: true; value: "جایزه‌ی امروز"; size: 19 }
                Label {
                    objectName: "dayProgress"
                    value: root.controller.claimed + " از " + root.controller.sumTask
                    bold: true
                }
            }

            ProgressBar {
                Layout.fillWidth: true
                value: root.controller.sumTask > 0 ? root.controller.claimed / root.controller.sumTask : 0
            }

            Button {
                objectName: "dayRewardButton"
                Layout.fillWidth: true
                enabled: root.controller.rewardState === 1
                text: root.controller.rewardState === 2 ? "جایزه‌ی امروز رو گرفتی ✅"
                                                        : "دریافت " + root.controller.rewardPlus + " پلاس"
                picture: root.controller.rewardState === 2 ? "" : Theme.plus
                onClicked: root.controller.reward()
            }
        }
    }
}
