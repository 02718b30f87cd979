import QtQuick
import QtQuick.Layouts
import Velqora.Platform
import Velqora.Ui

// The day's missions: which bottles the pet wants, and how many of each.
Card {
    id: root

    required property RowModel missions
    required property int level

    implicitHeight: column.implicitHeight + 20

    ColumnLayout {
        id: column

        anchors.fill: parent
        anchors.margins: 10
        spacing: 8

        RowLayout {
            Title { Layout.fillWidth: true; value: "پت امروز اینا رو می‌خواد"; size: 17 }
            Chip { objectName: "petLevel"; value: "سطح کلن " + Kit.grouped(root.level); tone: Theme.violet }
        }

        // Names no count, so it holds for however many missions the day brings.
        Label {
            objectName: "missionsHint"
            Layout.fillWidth: true
            value: "همه‌شون رو که کامل کنی، کلن یه سطح می‌ره بالا!"
            size: 12
            color: Theme.muted
        }

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: 6

            Repeater {
                model: root.missions

                Rectangle {
                    id: slot

                    required property int index
                    required property string picture
                    required property int target
                    required property int progress
                    required property bool met

                    objectName: "mission" + index
                    Layout.preferredWidth: 60
                    Layout.preferredHeight: 78
                    radius: 16
                    color: met ? Qt.rgba(0.22, 0.85, 0.6, 0.25) : Theme.well
                    border.width: met ? 2 : 0
                    border.color: Theme.green.top

                    Picture { anchors.horizontalCenter: parent.horizontalCenter; y: 4; name: slot.picture; size: 46 }

                    Label {
                        objectName: "bottlescount"
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 4
                        visible: !slot.met
                        value: slot.progress + "/" + slot.target
                        size: 14
                        bold: true
                    }

                    Icon {
                        objectName: "bottlesTick"
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 2
                        visible: slot.met
                        name: "check_circle"
                        size: 22
                        color: Theme.green.top
                    }
                }
            }
        }
    }
}
