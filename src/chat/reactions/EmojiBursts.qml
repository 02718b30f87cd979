import QtQuick
import Velqora.Chat
import Velqora.Ui

// Swarms of one emoji, which rise from the bottom or rain from the top.
Item {
    id: root

    required property Trays trays

    // More would only hide the messages.
    readonly property int maxBursts: 5

    Connections {
        target: root.trays

        function onEmojiBurst(picture: string, fromAbove: bool) {
            if (root.visible && root.children.length < root.maxBursts)
                swarm.createObject(root, { picture: picture, fromAbove: fromAbove })
        }
    }

    Component {
        id: swarm

        Item {
            id: burst

            property string picture
            property bool fromAbove
            property real progress
            readonly property real firstLane: Math.random()

            objectName: "emojiBurst"
            anchors.fill: parent

            NumberAnimation on progress { from: 0; to: 1; duration: 4000; onFinished: burst.destroy() }

            Repeater {
                model: 18

                Image {
                    required property int index

                    // The golden ratio spreads any number of them evenly.
                    readonly property real lane: (burst.firstLane + index * 0.618) % 1
                    readonly property real flight: Math.max(0, Math.min(1, burst.progress * 1.7 - index * 0.04))

                    x: lane * (burst.width - width) + 22 * Math.sin(flight * 7 + index)
                    y: (burst.fromAbove ? flight : 1 - flight) * (burst.height - 120) + 20
                    width: 34 + index % 4 * 12
                    height: width
                    source: Kit.picture(burst.picture)
                    sourceSize.height: 72 * Kit.pixelRatio
                    rotation: 18 * Math.sin(flight * 9 + index)
                    scale: Math.min(1, flight * 10)
                    opacity: Math.min(1, (1 - flight) * 4)
                }
            }
        }
    }
}
