import QtQuick
import QtQuick.Layouts
import Velqora.Ui

// The bundle of one day: 0 taken, 1 on offer, 2 not yet or no longer.
Card {
    id: root

    property int day
    property int coins
    property int messages
    property int price
    property int phase: 2

    signal bought

    width: 138
    color: phase === 1 ? "#33ffd95a" : Theme.card
    border.color: phase === 1 ? Theme.gold.top : "#14ffffff"
    border.width: phase === 1 ? 2 : 1
    opacity: phase === 2 ? 0.6 : 1

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 10
        spacing: 2

        Title { Layout.alignment: Qt.AlignHCenter; value: "بسته‌ی روز " + root.day; size: 16 }

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: 4

            Picture { name: Theme.coin; size: 22 }
            Label { value: Kit.grouped(root.coins); bold: true; size: 14 }
        }

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: 4

            Picture { name: Theme.message; size: 22 }
            Label { value: Kit.grouped(root.messages); bold: true; size: 14 }
        }

        Item { Layout.fillHeight: true }

        Button {
            objectName: "bundleButton"
            Layout.fillWidth: true
            visible: root.phase === 1
            text: Kit.grouped(root.price) + " تومان"
            tone: Theme.green
            size: 14
            onClicked: root.bought()
        }

        Label {
            Layout.alignment: Qt.AlignHCenter
            Layout.bottomMargin: 10
            visible: root.phase !== 1
            value: root.phase === 0 ? "گرفتیش ✅" : "🔒 قفله"
            color: Theme.muted
            size: 13
        }
    }
}
