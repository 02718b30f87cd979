import QtQuick
import Velqora.Ui

// A fairground wheel: coloured pieces in a golden rim with lamps. Children go on its face, unmirrored.
Rectangle {
    id: root

    default property alias content: face.data
    property alias colors: face.colors
    property alias pieceAngle: face.pieceAngle
    property bool blinking: false
    property int beat: 0

    implicitWidth: 350
    implicitHeight: width
    radius: width / 2
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.gold.top }
        GradientStop { position: 1; color: "#e8890c" }
    }

    Timer { running: root.blinking && root.visible; interval: 220; repeat: true; onTriggered: root.beat++ }

    Repeater {
        model: 20

        Rectangle {
            required property int index

            x: (root.width - width) / 2 + (root.radius - 8) * Math.sin(index * Math.PI / 10)
            y: (root.height - height) / 2 - (root.radius - 8) * Math.cos(index * Math.PI / 10)
            width: 8
            height: 8
            radius: 4
            color: root.blinking && (index + root.beat) % 2 ? Theme.pink.bottom : "white"
        }
    }

    WheelFace {
        id: face

        anchors.fill: parent
        anchors.margins: 15
        textureSize.width: width * Kit.pixelRatio
        textureSize.height: height * Kit.pixelRatio
        pieceAngle: 360 / Math.max(1, colors.length)
        LayoutMirroring.enabled: false
        LayoutMirroring.childrenInherit: true
    }
}
