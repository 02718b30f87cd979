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

    Image {
        id: image

        anchors.fill: parent
        source: root.height > 0 ? Kit.picture(root.name) : ""
        // Rounded up, so that near sizes share one texture, and with room for scaling up in an animation.
        sourceSize.height: Math.ceil(root.height * Kit.pixelRatio * 1.2 / 16) * 16
        fillMode: Image.PreserveAspectFit
        // The first picture is decoded off the main thread, so that a screen full of them opens at once, and fades
        // in unless it was in the cache already. Later ones load at once, so that a changing picture never blinks.
        asynchronous: true
        opacity: asynchronous && status !== Image.Ready ? 0 : 1
        onStatusChanged: if (status === Image.Ready) asynchronous = false

        Behavior on opacity { NumberAnimation { duration: 120 } }
    }
}
