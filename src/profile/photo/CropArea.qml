import QtQuick
import Velqora.Profile
import Velqora.Ui

// The photo behind a round window. It follows drags, pinches and the mouse wheel.
Rectangle {
    id: root

    required property ImageCropper cropper
    readonly property real diameter: Math.min(width, height) - 48
    readonly property real magnification: diameter / Math.max(1, cropper.selection.width)

    color: Theme.night
    clip: true
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    RemotePicture {
        x: ring.x - root.cropper.selection.x * scale
        y: ring.y - root.cropper.selection.y * scale
        width: root.cropper.photoSize.width
        height: root.cropper.photoSize.height
        scale: root.magnification
        transformOrigin: Item.TopLeft
        // The linter does not know QImage.
        image: root.cropper.photo // qmllint disable
    }

    // A border so wide that it shades all but the window.
    Rectangle {
        anchors.centerIn: parent
        width: root.diameter + 2 * border.width
        height: width
        radius: width / 2
        color: "transparent"
        border.color: Theme.well
        border.width: Math.max(root.width, root.height) / 2
    }

    Rectangle {
        id: ring

        anchors.centerIn: parent
        width: root.diameter
        height: width
        radius: width / 2
        color: "transparent"
        border.color: Theme.gold.top
        border.width: 3
    }

    PinchArea {
        anchors.fill: parent
        onPinchUpdated: pinch => root.cropper.zoomBy(pinch.scale / pinch.previousScale)

        MouseArea {
            property point last

            anchors.fill: parent
            cursorShape: pressed ? Qt.ClosedHandCursor : Qt.OpenHandCursor
            onPressed: mouse => last = Qt.point(mouse.x, mouse.y)
            onPositionChanged: mouse => {
                root.cropper.moveBy((last.x - mouse.x) / root.magnification, (last.y - mouse.y) / root.magnification)
                last = Qt.point(mouse.x, mouse.y)
            }
            onWheel: wheel => root.cropper.zoomBy(Math.pow(1.001, wheel.angleDelta.y))
        }
    }
}
