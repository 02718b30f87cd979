import QtQuick
import Velqora.Ui

// The window's content: a phone 390 units wide, scaled to fit. Everything in it is mirrored,
// so "left" means the side on which a Persian line begins.
Rectangle {
    id: root

    color: "#0b0520"

    Binding {
        target: Kit
        property: "pixelRatio"
        // In steps, so that resizing the window does not reload every picture at every pixel.
        value: Math.ceil(phone.scale * root.Screen.devicePixelRatio * 2) / 2
    }

    Backdrop {
        id: phone

        objectName: "phone"
        anchors.fill: undefined
        anchors.centerIn: parent
        width: 390
        height: Math.round(width * Math.max(16 / 9, Math.min(21 / 9, root.height / Math.max(1, root.width))))
        scale: Math.min(root.width / width, root.height / height)
        clip: true
        LayoutMirroring.enabled: true
        LayoutMirroring.childrenInherit: true
    }
}
