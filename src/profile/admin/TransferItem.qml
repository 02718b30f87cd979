import QtQuick
import QtQuick.Layouts
import Velqora.Profile
import Velqora.Ui

ConsoleRow {
    id: root

    required property TransferList list
    required property string name
    required property int amount
    required property bool invitation

    objectName: "transfer" + index
    color: invitation ? "#59ff0000" : Theme.card
    border.color: invitation ? "#ff5f5f" : "#14ffffff"

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 2

        Label { objectName: "nameText"; Layout.fillWidth: true; value: root.name; isName: true; size: 16; bold: true }

        RowLayout {
            spacing: 6

            Label { objectName: "amountText"; value: root.amount + " " + Theme.coin; size: 14; color: Theme.gold.top }
            Chip { visible: root.invitation; value: "پاداش دعوت"; tone: Theme.pink }
        }
    }

    actions: [
        RowButton {
            objectName: "banButton"
            text: "بن"
            icon: "gavel"
            tone: Theme.pink
            silent: true
            onClicked: root.list.banSender(root.index)
        },
        RowButton {
            objectName: "approveButton"
            text: "تایید"
            icon: "check"
            tone: Theme.green
            silent: true
            onClicked: root.list.submitTransfer(root.index)
        },
        RowButton {
            objectName: "deleteButton"
            text: "حذف"
            icon: "delete"
            tone: Theme.quiet
            silent: true
            onClicked: root.list.deleteTransfer(root.index)
        }
    ]
}
