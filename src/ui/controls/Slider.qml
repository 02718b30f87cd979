import QtQuick
import Velqora.Ui

// Picks a whole number from 0, at the right, up to `to`.
Item {
    id: root

    property string text
    property int value: 0
    property int to: 1
    readonly property real travel: width - knob.width

    signal moved(int value)

    function pick(x: real) {
        // Whole numbers as the finger passes them, never the next one before it is reached.
        moved(Math.floor(to * Math.max(0, Math.min(1, (width - knob.width / 2 - x) / travel))))
    }

    implicitHeight: Theme.touchTarget
    Accessible.role: Accessible.Slider
    Accessible.name: text

    ProgressBar {
        anchors.verticalCenter: parent.verticalCenter
        width: root.width
        value: (root.width - knob.x - knob.width / 2) / root.width
    }

    Rectangle {
        id: knob

        x: root.travel * (1 - root.value / Math.max(1, root.to))
        anchors.verticalCenter: parent.verticalCenter
        width: 32
        height: width
        radius: width / 2
        color: Theme.paper
        border.color: root.to > 0 ? Theme.gold.bottom : Theme.faint
        border.width: 5
    }

    MouseArea {
        anchors.fill: parent
        preventStealing: true
        onPressed: mouse => root.pick(mouse.x)
        onPositionChanged: mouse => root.pick(mouse.x)
    }
}
