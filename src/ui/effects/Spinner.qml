import QtQuick
import Velqora.Ui

// The sign of waiting: a little bottle that spins.
Picture {
    id: root

    name: Kit.bottle(0)
    size: 56

    RotationAnimation on rotation {
        running: root.visible
        from: 0
        to: 360
        duration: 800
        loops: Animation.Infinite
    }
}
