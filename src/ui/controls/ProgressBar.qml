import QtQuick
import Velqora.Ui

// Fills from the right.
Rectangle {
    id: root

    property real value: 0
    property Tone tone: Theme.gold

    implicitHeight: 14
    radius: height / 2
    color: Theme.well
    border.color: Theme.outline

    Rectangle {
        anchors.left: parent.left
        visible: root.value > 0
        width: Math.max(height, root.width * Math.min(1, root.value))
        height: root.height
        radius: height / 2
        gradient: Gradient {
            GradientStop { position: 0; color: root.tone.top }
            GradientStop { position: 1; color: root.tone.bottom }
        }
    }
}
