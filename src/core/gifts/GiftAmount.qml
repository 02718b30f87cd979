import QtQuick
import QtQuick.Layouts
import Velqora.Core
import Velqora.Ui

// The amount of a coin gift between its plus and minus buttons.
RowLayout {
    id: root

    required property GiftSender sender

    spacing: 8

    IconButton {
        objectName: "moreCoins"
        text: "بیشتر"
        icon: "add"
        color: Theme.green.bottom
        onClicked: root.sender.increaseCoin(true)
    }

    Field {
        Layout.fillWidth: true
        implicitHeight: Theme.touchTarget

        Row {
            id: amount

            anchors.centerIn: parent
            spacing: 6

            Picture { name: Theme.coin; size: 28 }

            Title {
                objectName: "CountCoin"
                height: 30
                value: root.sender.coin + " سکه"
                color: Theme.gold.top
            }
        }
    }

    IconButton {
        objectName: "fewerCoins"
        text: "کمتر"
        icon: "remove"
        color: Theme.pink.bottom
        onClicked: root.sender.increaseCoin(false)
    }

    Punch { id: bounce; item: amount }

    Connections {
        target: root.sender
        enabled: root.visible
        function onAmountChanged() { bounce.restart() }
    }
}
