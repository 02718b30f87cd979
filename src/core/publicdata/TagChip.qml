import QtQuick
import Velqora.Ui

// An interest tag on its colour: the delegate for a list of TagRow.
Rectangle {
    id: root

    required property string name
    required property color tint
    // A Material icon after the name, such as "close".
    property string icon

    implicitWidth: row.implicitWidth + 24
    implicitHeight: 34
    radius: height / 2
    color: tint
    border.color: Qt.lighter(tint, 1.35)

    Row {
        id: row

        anchors.centerIn: parent
        spacing: 4

        Label { width: Math.min(implicitWidth, 220); height: root.height; value: root.name; size: 14; bold: true }

        Icon { height: root.height; visible: name !== ""; name: root.icon; size: 16 }
    }
}
