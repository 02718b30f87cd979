import QtQuick
import QtQuick.Layouts
import Velqora.Ui

// A door in a list: a picture, a caption and an arrow.
Pressable {
    id: root

    property alias picture: symbol.name

    Layout.fillWidth: true
    implicitHeight: 52
    pressedScale: 0.97

    Card { anchors.fill: parent }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.gap
        anchors.rightMargin: 8
        spacing: 10

        Picture { id: symbol; size: 34 }
        Label { Layout.fillWidth: true; value: root.text; bold: true }
        Icon { name: "chevron_left"; color: Theme.faint }
    }
}
