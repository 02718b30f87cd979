import QtQuick
import Velqora.Ui

// Little pictures that burst out from this point for a second.
Item {
    id: root

    property var pictures: []
    property int count: 18
    property real reach: 140
    property real progress: 1

    function play() {
        flight.restart()
    }

    visible: progress < 1

    NumberAnimation { id: flight; target: root; property: "progress"; from: 0; to: 1; duration: 1000 }

    Repeater {
        model: root.visible ? root.count : 0

        Picture {
            required property int index
            // The golden angle spreads any number of pieces evenly.
            readonly property real angle: index * 2.4
            readonly property real distance: root.reach * (0.5 + index % 5 / 8) * (1 - Math.pow(1 - root.progress, 3))

            x: Math.cos(angle) * distance - size / 2
            y: Math.sin(angle) * distance - size / 2 + 60 * root.progress * root.progress
            size: 16 + index % 3 * 6
            name: root.pictures.length > 0 ? root.pictures[index % root.pictures.length] : ""
            rotation: index * 50 + root.progress * 240
            opacity: Math.min(1, 3 * (1 - root.progress))
        }
    }
}
