import QtQuick
import Velqora.Ui

// A chunky surface that sinks into its lip when pressed. Children go on its face.
Pressable {
    id: root

    default property alias content: face.data
    property Tone tone: Theme.gold
    property real radius: Theme.radius
    readonly property Tone shownTone: enabled || !dimsWhenDisabled ? tone : Theme.quiet
    readonly property bool dimsWhenDisabled: parent !== null && parent.enabled

    pressedScale: 1

    Rectangle {
        anchors.fill: parent
        anchors.topMargin: 5
        radius: root.radius
        color: root.shownTone.lip
    }

    Rectangle {
        id: face

        y: root.pressed ? 4 : 0
        width: root.width
        height: root.height - 5
        radius: root.radius
        gradient: Gradient {
            GradientStop { position: 0; color: root.shownTone.top }
            GradientStop { position: 1; color: root.shownTone.bottom }
        }

        Behavior on y { NumberAnimation { duration: 50 } }
    }
}
