import QtQuick
import Velqora.Ui

// A finger that shows a swipe a few times.
Item {
    id: root

    implicitWidth: 76
    implicitHeight: 40

    Picture {
        name: "👆"
        size: root.height

        NumberAnimation on x {
            running: root.visible
            loops: 4
            from: root.width - root.height
            to: 0
            duration: 1000
            easing.type: Easing.InOutCubic
        }
    }
}
