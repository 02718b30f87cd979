import QtQuick
import Velqora.Ui

// A picture and a figure on a small pill.
Pressable {
    id: root

    property alias picture: symbol.name
    property alias value: figure.value
    property Tone tone: Theme.green

    implicitWidth: row.implicitWidth + 14
    implicitHeight: 28

    Rectangle { anchors.fill: parent; radius: height / 2; color: root.tone.bottom }

    Row {
        id: row

        anchors.centerIn: parent
        spacing: 4

        Picture { id: symbol; size: 20 }
        Label { id: figure; y: 1; height: 20; size: 12; bold: true }
    }
}
