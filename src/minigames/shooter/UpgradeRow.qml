import QtQuick
import QtQuick.Layouts
import Velqora.Ui

// One upgrade: its level out of the most, and the price of the next step.
Card {
    id: root

    property alias picture: icon.name
    property alias caption: heading.value
    property alias note: hint.value
    property int level
    property int maxLevel
    property string price
    property bool affordable

    signal buy

    implicitHeight: content.implicitHeight + 24

    RowLayout {
        id: content

        anchors.fill: parent
        anchors.margins: 12
        spacing: 12

        Picture { id: icon; size: 56 }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 3

            RowLayout {
                Title { id: heading; Layout.fillWidth: true; size: 19 }
                Chip { objectName: "levelText"; value: "سطح: " + root.level; tone: Theme.violet; size: 13 }
            }
            Label { id: hint; Layout.fillWidth: true; size: 12; color: Theme.muted; wrapMode: Text.Wrap }

            // The price doubles with each step and reaches ten digits, so it takes what room it needs.
            RowLayout {
                spacing: 10

                ProgressBar { Layout.fillWidth: true; value: root.level / root.maxLevel }

                Button {
                    objectName: "buyButton"
                    Layout.minimumWidth: 84
                    enabled: root.affordable
                    text: root.price
                    picture: "shooter/coin"
                    size: 18
                    silent: true
                    onClicked: root.buy()
                }
            }
        }
    }
}
