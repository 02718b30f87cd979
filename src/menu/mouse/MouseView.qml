import QtQuick
import Velqora.Menu
import Velqora.Platform
import Velqora.Ui

View {
    id: root

    required property MouseManager controller
    readonly property mouseRun run: controller.run
    property real progress
    // From just outside one edge to just outside the other.
    readonly property real span: (width + runner.width) * (run.fromLeft ? 1 : -1)
    readonly property real drop: (run.targetHeight - run.startHeight) * height

    anchors.fill: parent
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    NumberAnimation on progress {
        running: root.open && !root.controller.caught
        from: 0
        to: 1
        duration: root.run.milliseconds
    }

    Item {
        id: runner

        objectName: "mouse"
        x: (root.run.fromLeft ? -width : root.width) + root.span * root.progress
        y: root.run.startHeight * root.height + root.drop * root.progress - height / 2
        width: 104
        height: 84
        visible: !root.controller.caught
        rotation: Math.atan(root.drop / root.span) * 180 / Math.PI
        Accessible.role: Accessible.Button
        Accessible.name: "موش"
        Accessible.onPressAction: root.controller.onButtonClick()

        Picture {
            y: -5 * Math.abs(Math.sin(root.progress * 40))
            width: parent.width
            height: parent.height
            name: "mouse"
            // The drawing faces left.
            transform: Scale { origin.x: runner.width / 2; xScale: root.run.fromLeft ? -1 : 1 }
        }

        // On the press: by the release it has run on.
        MouseArea { anchors.fill: parent; onPressed: root.controller.onButtonClick() }
    }

    Picture {
        id: splat

        anchors.centerIn: runner
        visible: root.controller.caught
        name: "axe/puff"
        size: 104
        rotation: root.controller.splatAngle

        // A second, eager tap must not land on the button below.
        InputBlocker {}

        SequentialAnimation {
            running: splat.visible

            PropertyAction { target: splat; property: "opacity"; value: 1 }
            NumberAnimation { target: splat; property: "scale"; from: 1; to: 1.1; duration: 250 }
            NumberAnimation { target: splat; property: "opacity"; to: 0; duration: 650 }
        }
    }
}
