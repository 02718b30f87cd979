import QtQuick

// Shakes `item` now and then while it is visible. In between nothing moves, so no frames are drawn.
Timer {
    id: root

    required property Item item
    property real angle: 12
    readonly property Animation shake: SequentialAnimation {
        NumberAnimation { target: root.item; property: "rotation"; to: root.angle; duration: 110 }
        NumberAnimation { target: root.item; property: "rotation"; to: -root.angle; duration: 170 }
        NumberAnimation {
            target: root.item
            property: "rotation"
            to: 0
            duration: 420
            easing.type: Easing.OutBack
        }
    }

    running: item.visible
    repeat: true
    onTriggered: shake.restart()
}
