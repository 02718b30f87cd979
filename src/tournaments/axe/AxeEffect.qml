import QtQuick
import Velqora.Ui

// What a hit leaves for a moment: a flash on a target, chips of wood, a crack in the wall, a puff.
Item {
    id: root

    property string kind
    property real unit: 50
    property real progress

    NumberAnimation on progress { from: 0; to: 1; duration: root.kind === "wall" ? 900 : 600 }
    onProgressChanged: if (progress === 1) destroy()

    Repeater {
        model: root.kind === "target" ? 1 : 0

        Picture {
            x: -width / 2
            y: -height / 2
            name: "axe/burst"
            size: root.unit * 1.6
            scale: 0.3 + root.progress
            opacity: 1 - root.progress
        }
    }

    Repeater {
        model: root.kind === "wall" ? 1 : 0

        Picture {
            x: -width / 2
            y: -height / 2
            name: "axe/crack"
            size: root.unit * 1.2
            opacity: 1 - root.progress * root.progress
        }
    }

    Repeater {
        model: root.kind === "wall" || root.kind === "mouse" ? 1 : 0

        Picture {
            x: -width / 2
            y: -height / 2
            name: "axe/puff"
            size: root.unit * (root.kind === "mouse" ? 1.8 : 1)
            scale: 0.4 + root.progress
            opacity: 0.9 * (1 - root.progress)
        }
    }

    Repeater {
        model: root.kind === "wood" ? 6 : 0

        Picture {
            required property int index
            readonly property real angle: index * 1.05 + 0.3

            name: "axe/chip"
            size: root.unit * 0.5
            x: Math.cos(angle) * root.unit * 1.4 * root.progress - width / 2
            y: Math.sin(angle) * root.unit * 1.4 * root.progress + root.unit * 1.5 * root.progress * root.progress
               - height / 2
            rotation: index * 60 + 240 * root.progress
            opacity: 1 - root.progress
        }
    }
}
