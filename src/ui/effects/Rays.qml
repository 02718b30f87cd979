import QtQuick
import Velqora.Ui

// Golden light that turns behind a prize.
Picture {
    id: root

    property bool turning: true

    name: "rays"

    RotationAnimation on rotation {
        running: root.visible && root.turning
        from: 0
        to: 360
        duration: 24000
        loops: Animation.Infinite
    }
}
