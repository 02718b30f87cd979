import QtQuick
import Velqora.Ui

Pressable {
    id: root

    property alias icon: symbol.name
    property alias iconColor: symbol.color
    property alias color: plate.color
    property real size: Theme.touchTarget

    implicitWidth: size
    implicitHeight: size

    Rectangle {
        id: plate

        anchors.fill: parent
        radius: root.size * 0.32
        color: Theme.outline
    }

    Icon {
        id: symbol

        anchors.centerIn: parent
        size: root.size * 0.54
    }
}
