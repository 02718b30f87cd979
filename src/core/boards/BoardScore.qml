import QtQuick
import Velqora.Ui

// A score, and the picture of what it counts.
Rectangle {
    id: root

    property int score
    property alias unit: symbol.name

    implicitWidth: row.implicitWidth + 18
    implicitHeight: 30
    radius: height / 2
    color: Theme.well

    Row {
        id: row

        anchors.centerIn: parent
        spacing: 4

        Label {
            objectName: "score"
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: 1
            value: Kit.grouped(root.score)
            size: 14
            color: Theme.gold.top
            bold: true
        }

        Picture { id: symbol; anchors.verticalCenter: parent.verticalCenter; size: 20 }
    }
}
