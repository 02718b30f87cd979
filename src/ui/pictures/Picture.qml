import QtQuick
import Velqora.Ui

// An emoji such as "🎡" or a drawing such as "bottles/3", in a square of `size` unless it is sized otherwise.
Item {
    id: root

    property string name
    property real size: 40
    property alias fillMode: image.fillMode

    implicitWidth: size
    implicitHeight: size

    Artwork {
        id: image

        anchors.fill: parent
        source: root.height > 0 ? Kit.picture(root.name) : ""
        // Rounded up, so that near sizes share one texture, and with room for scaling up in an animation.
        sourceSize.height: Math.ceil(root.height * Kit.pixelRatio * 1.2 / 16) * 16
        fillMode: Image.PreserveAspectFit
    }
}
