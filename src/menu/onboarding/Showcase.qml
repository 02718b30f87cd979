import QtQuick
import Velqora.Ui

// A big picture on a glowing disc, with smaller ones springing out around it whenever it changes.
Item {
    id: root

    property string picture
    property var satellites: []
    property Tone tone: Theme.pink
    property bool spins: false
    readonly property real size: Math.min(width, height, 330)
    property real progress: 0

    onPictureChanged: entrance.restart()

    NumberAnimation {
        id: entrance

        target: root
        property: "progress"
        from: 0
        to: 1
        duration: root.spins ? 1500 : 420
        easing.type: root.spins ? Easing.OutQuart : Easing.OutBack
    }

    Repeater {
        model: [0.98, 0.8]

        Rectangle {
            required property real modelData

            anchors.centerIn: parent
            width: root.size * modelData
            height: width
            radius: width / 2
            color: root.tone.top
            opacity: 0.13
        }
    }

    Rectangle {
        anchors.centerIn: parent
        width: root.size * 0.6
        height: width
        radius: width / 2
        border.color: "#55ffffff"
        border.width: 3
        gradient: Gradient {
            GradientStop { position: 0; color: root.tone.top }
            GradientStop { position: 1; color: root.tone.bottom }
        }
    }

    Picture {
        anchors.centerIn: parent
        name: root.picture
        size: root.size * (root.spins ? 0.58 : 0.4)
        rotation: root.spins ? root.progress * 750 : 0
        scale: root.spins ? 1 : 0.5 + root.progress / 2
    }

    Repeater {
        model: root.satellites

        Picture {
            required property int index
            required property string modelData
            readonly property real angle: (index / root.satellites.length - 1 / 6) * 2 * Math.PI
            readonly property real distance: root.size * (0.3 + 0.11 * root.progress)

            x: (root.width - width) / 2 + Math.cos(angle) * distance
            y: (root.height - height) / 2 + Math.sin(angle) * distance
            name: modelData
            size: root.size * 0.17
            scale: root.progress
            rotation: index % 2 ? 10 : -10
        }
    }
}
