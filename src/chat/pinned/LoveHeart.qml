import QtQuick
import Velqora.Chat
import Velqora.Ui

// A heart that floats up with the name of whom it is for.
Item {
    id: root

    required property PinnedRows pinned

    Connections {
        target: root.pinned

        function onLoved(name: string) {
            caption.setup(name)
            flight.restart()
        }
    }

    Picture { id: heart; objectName: "loveHeart"; x: -width / 2; visible: flight.running; name: "💖"; size: 110 }
    FloatingXPText { id: caption; tone: Theme.pink }

    SequentialAnimation {
        id: flight

        ParallelAnimation {
            NumberAnimation {
                target: heart
                property: "y"
                from: -heart.height
                to: -heart.height - caption.moveUpDistance
                duration: caption.duration
                easing.type: Easing.OutCubic
            }
            NumberAnimation {
                target: heart
                property: "scale"
                from: 0.2
                to: 1
                duration: 500
                easing.type: Easing.OutBack
            }
            NumberAnimation { target: heart; property: "opacity"; from: 1; to: 0.2; duration: caption.duration }
        }
        PauseAnimation { duration: 500 }
    }
}
