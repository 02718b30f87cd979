import QtQuick
import Velqora.Ui

// How many are in the room, or whether the one partner is.
Rectangle {
    id: root

    property int count
    property bool ofPartner

    readonly property color light: ofPartner && count < 2 ? Theme.negative : Theme.positive

    implicitWidth: row.implicitWidth + 22
    implicitHeight: 32
    radius: height / 2
    color: Theme.well
    border.color: Theme.outline

    Row {
        id: row

        anchors.centerIn: parent
        spacing: 6

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 8
            height: 8
            radius: 4
            color: root.light
        }

        Label {
            objectName: "onlineCounterText"
            value: !root.ofPartner ? Kit.grouped(root.count) : root.count < 2 ? "آفلاین" : "آنلاین"
            color: root.ofPartner ? root.light : Theme.text
            size: root.ofPartner ? 12 : 14
            bold: true
        }
    }
}
