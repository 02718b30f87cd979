import QtQuick
import Velqora.Ui

// An amount of plus on a dark pill.
Rectangle {
    id: root

    property int amount
    property int size: 16

    implicitWidth: row.implicitWidth + 20
    implicitHeight: size + 18
    radius: height / 2
    color: "#33000000"
    border.color: "#4dffffff"

    Row {
        id: row

        anchors.centerIn: parent
        spacing: 4
        LayoutMirroring.enabled: false

        Title {
            anchors.verticalCenter: parent.verticalCenter
            value: Kit.grouped(root.amount)
            size: root.size
        }
        Picture { anchors.verticalCenter: parent.verticalCenter; name: Theme.plus; size: root.size + 4 }
    }
}
