import QtQuick
import Velqora.Ui

// A weapon to launch from the cannon, with what is left of it.
Pressable {
    id: root

    property alias picture: icon.name
    property int count

    silent: true
    implicitWidth: 58
    implicitHeight: 58
    opacity: count > 0 ? 1 : 0.5

    Picture { id: icon; anchors.fill: parent }

    // Grows away from the screen's edge, so that ten digits stay in sight.
    Chip {
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.margins: -4
        value: Kit.grouped(root.count)
        tone: root.count > 0 ? Theme.violet : Theme.quiet
        size: 13
    }
}
