import QtQuick
import QtQuick.Layouts
import Velqora.Menu
import Velqora.Ui

PenaltySheet {
    id: root

    required property BlockPanel controller

    texts: controller.texts
    onDismissed: controller.close()

    Field {
        Layout.alignment: Qt.AlignHCenter
        implicitWidth: 180
        implicitHeight: 54

        Label {
            objectName: "blockTime"
            anchors.centerIn: parent
            value: root.controller.timeLeft
            size: 28
            color: Theme.gold.top
            bold: true
        }
    }

    Button {
        objectName: "unblockButton"
        Layout.fillWidth: true
        visible: !root.controller.shortOfCoins
        text: root.texts.button
        picture: Theme.coin
        onClicked: root.controller.btnUnblock()
    }

    Button {
        objectName: "blockStoreButton"
        Layout.fillWidth: true
        visible: root.controller.shortOfCoins
        text: root.texts.storeButton
        picture: "🛍️"
        onClicked: root.controller.goShop()
    }
}
