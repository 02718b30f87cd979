import QtQuick
import Velqora.Chat
import Velqora.Ui

// A face, in the frame of a supporter or VIP and under a VIP's crown where those are due.
Item {
    id: root

    property alias avatar: face.avatar
    property alias photo: face.photo
    property real size: 42
    property bool framed: false
    property bool crowned: false
    property frameEffect effect

    signal shine
    signal settle

    implicitWidth: size
    implicitHeight: size

    Loader {
        anchors.fill: parent
        anchors.margins: -3
        active: root.framed

        sourceComponent: Rectangle {
            id: frame

            radius: width / 2
            antialiasing: true

            gradient: Gradient {
                GradientStop { position: 0; color: root.effect.light }
                GradientStop { position: 1; color: root.effect.dark }
            }

            RotationAnimation { id: turn; target: frame; from: 0; to: 720; duration: 2400 }
            Connections {
                target: root
                function onShine() { turn.restart() }
                function onSettle() { turn.complete() }
            }
        }
    }

    Avatar {
        id: face

        anchors.fill: parent
        border.width: root.framed ? 0 : 2
    }

    Loader {
        x: -root.size * 0.14
        y: root.size * 0.66
        active: root.framed
        sourceComponent: Picture { name: root.effect.picture; size: root.size * 0.44 }
    }

    Loader {
        x: root.size * 0.46
        y: -root.size * 0.3
        active: root.crowned

        sourceComponent: Picture {
            id: crown

            objectName: "crown"
            name: "👑"
            size: root.size * 0.54
            rotation: 22

            Punch { id: bounce; item: crown; peak: 1.5; length: 700 }
            Connections {
                target: root
                function onShine() { bounce.restart() }
                function onSettle() { bounce.complete() }
            }
        }
    }
}
