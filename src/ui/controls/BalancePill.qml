import QtQuick
import Velqora.Ui

// A balance that counts up to its new amount.
Pressable {
    id: root

    property int amount
    property alias picture: symbol.name
    property int shownAmount: amount

    implicitWidth: Math.max(78, number.implicitWidth + 48)
    implicitHeight: 32

    Behavior on shownAmount { NumberAnimation { duration: 450; easing.type: Easing.OutCubic } }

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Theme.well
        border.color: Theme.outline
    }

    Picture {
        id: symbol

        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        name: Theme.coin
        size: 30
    }

    Label {
        id: number

        anchors.left: symbol.right
        anchors.right: parent.right
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: 1
        value: Kit.grouped(root.shownAmount)
        size: root.amount < 100000 ? 14 : 12
        bold: true
        centered: true
    }
}
