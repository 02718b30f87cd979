import QtQuick
import Velqora.Ui

// Confetti that flies out from this point on `play()`.
Item {
    id: root

    property int count: 28
    property real reach: 190
    property real progress: 1

    function play() {
        flight.restart()
    }

    visible: progress < 1

    NumberAnimation { id: flight; target: root; property: "progress"; from: 0; to: 1; duration: 1200 }

    Repeater {
        model: root.visible ? root.count : 0

        Rectangle {
            required property int index
            // The golden angle spreads any number of pieces evenly.
            readonly property real angle: index * 2.4
            readonly property real distance: root.reach * (0.45 + index % 7 / 11) * (1 - Math.pow(1 - root.progress, 3))

            x: Math.cos(angle) * distance
            y: Math.sin(angle) * distance + 110 * root.progress * root.progress
            width: 7 + index % 3 * 2
            height: index % 2 ? width : width * 1.8
            radius: index % 2 ? width / 2 : 2
            rotation: index * 40 + root.progress * 500
            opacity: Math.min(1, 3 * (1 - root.progress))
            color: index % 6 === 5 ? Theme.gold.top : Theme.accent(index).top
        }
    }
}
