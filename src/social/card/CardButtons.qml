import QtQuick
import QtQuick.Layouts
import Velqora.Social
import Velqora.Ui

GridLayout {
    id: root

    required property RequestFrensManager card

    columns: 2
    rowSpacing: 8
    columnSpacing: 8

    Button {
        objectName: "giftButton"
        Layout.fillWidth: true
        Layout.preferredWidth: 100
        text: "هدیه بده"
        picture: "🎁"
        tone: Theme.pink
        size: 18
        onClicked: root.card.openGift()
    }

    Button {
        objectName: "clansButton"
        Layout.fillWidth: true
        Layout.preferredWidth: 100
        text: "کلن‌ها"
        picture: "🏰"
        tone: Theme.green
        size: 18
        onClicked: root.card.openclan()
    }

    RowLayout {
        Layout.columnSpan: 2
        visible: root.card.mayBan
        spacing: 8

        Button {
            objectName: "BtnBan"
            Layout.fillWidth: true
            Layout.preferredWidth: 100
            text: "بن کردن"
            picture: "🚫"
            tone: Theme.orange
            size: 16
            onClicked: root.card.banneduserId()
        }

        Button {
            objectName: "grantCoinsButton"
            Layout.fillWidth: true
            Layout.preferredWidth: 100
            visible: root.card.mayGrantCoins
            text: "ارسال 100"
            picture: Theme.coin
            tone: Theme.blue
            size: 16
            onClicked: root.card.sendcoinusers()
        }
    }

    // Keeps its place while the status is on its way, so that the buttons above do not jump.
    Item {
        Layout.columnSpan: 2
        Layout.fillWidth: true
        implicitHeight: 56

        Button {
            objectName: "BtnSend"
            anchors.fill: parent
            visible: root.card.content.canAsk
            text: "درخواست دوستی  |  " + root.card.requestPrice
            picture: Theme.coin
            onClicked: root.card.btnRequest()
        }

        Field {
            anchors.fill: parent
            visible: status.value !== ""

            Label {
                id: status

                objectName: "MassageReq"
                anchors.fill: parent
                value: root.card.content.friendship
                color: Theme.positive
                bold: true
                centered: true
            }
        }
    }
}
