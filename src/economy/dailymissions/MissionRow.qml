import QtQuick
import QtQuick.Layouts
import Velqora.Ui

// A task of the day. An unfinished one leads to its help page, which leads to where it is done.
Pressable {
    id: root

    required property var row

    signal claimed
    signal helpAsked

    text: row.name
    implicitHeight: 72
    pressedScale: row.state === 0 ? 0.97 : 1
    onClicked: if (row.state === 0) helpAsked()

    Card {
        anchors.fill: parent
        color: root.row.state === 1 ? "#3337d99a" : Theme.card

        RowLayout {
            anchors.fill: parent
            anchors.margins: 10
            spacing: 10

            Rectangle {
                implicitWidth: 50
                implicitHeight: 50
                radius: 14
                color: Theme.well

                Picture { anchors.centerIn: parent; name: root.row.icon; size: 36 }
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 4

                Label { Layout.fillWidth: true; value: root.row.name; bold: true; size: 14 }

                RowLayout {
                    spacing: 6

                    ProgressBar {
                        Layout.fillWidth: true
                        value: root.row.target > 0 ? root.row.progress / root.row.target : 0
                        tone: root.row.state === 0 ? Theme.violet : Theme.green
                    }
                    Label {
                        objectName: "progress"
                        value: root.row.progress + " از " + root.row.target
                        size: 12
                        color: Theme.muted
                    }
                }
            }

            Button {
                objectName: "claimButton"
                visible: root.row.state === 1
                text: root.row.coin
                picture: Theme.coin
                tone: Theme.green
                size: 17
                Accessible.name: "دریافت " + root.row.coin + " سکه"
                onClicked: root.claimed()
            }

            Picture { visible: root.row.state === 2; name: "✅"; size: 34 }

            RowLayout {
                visible: root.row.state === 0 || root.row.state === 3
                spacing: 2
                opacity: 0.75

                Label { value: root.row.coin; bold: true }
                Picture { name: Theme.coin; size: 22 }
            }
        }
    }
}
