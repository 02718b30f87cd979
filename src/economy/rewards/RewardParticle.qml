import QtQuick
import Velqora.Ui

// Flies in an arc from `start` to `end`, and is gone.
Picture {
    id: root

    required property point start
    required property point end
    // How far the arc bends sideways.
    required property real swing
    required property int duration
    property real progress: 0

    signal arrived

    x: start.x + (end.x - start.x) * progress + swing * Math.sin(Math.PI * progress) - width / 2
    y: start.y + (end.y - start.y) * progress * progress - height / 2
    size: 44
    scale: 1 - 0.35 * progress

    NumberAnimation {
        running: true
        target: root
        property: "progress"
        to: 1
        duration: root.duration
        onFinished: {
            root.arrived()
            root.destroy()
        }
    }
}
