import QtQuick

// The pet's eight answers to a tap, as changes of its resting scale, turn and height.
Item {
    id: root

    default property alias content: body.data
    property real sx: 1
    property real sy: 1
    property real turn: 0
    property real lift: 0
    // Each runs from 0 to 1 and shakes the pet less and less on its way.
    property real turnShake: 1
    property real scaleShake: 1

    readonly property var reactions: [jumpSquash, happyFlip, angryBounce, giggle, dance, tickle, dizzy, scared]
    readonly property real unit: height / 2.5

    function play(number) {
        reactions[number].restart()
    }

    function rest() {
        sx = 1
        sy = 1
        turn = 0
        lift = 0
    }

    function wobble(progress, strength) {
        return strength * Math.sin(progress * 10 * 2 * Math.PI) * (1 - progress)
    }

    Item {
        id: body

        anchors.fill: parent
        transform: [
            Scale {
                origin.x: body.width / 2
                origin.y: body.height
                xScale: root.sx + root.wobble(root.scaleShake, 0.2)
                yScale: root.sy + root.wobble(root.scaleShake, 0.2)
            },
            Rotation {
                origin.x: body.width / 2
                origin.y: body.height / 2
                angle: root.turn + root.wobble(root.turnShake, 20)
            },
            Translate { y: -root.lift * root.unit }
        ]
    }

    component Step: NumberAnimation {
        target: root
        easing.type: Easing.OutQuad
    }

    SequentialAnimation {
        id: jumpSquash
        ParallelAnimation { Step { property: "sx"; to: 1.1; duration: 150 } Step { property: "sy"; to: 0.8; duration: 150 } }
        ParallelAnimation { Step { property: "sx"; to: 0.9; duration: 150 } Step { property: "sy"; to: 1.1; duration: 150 } }
        ParallelAnimation { Step { property: "sx"; to: 1; duration: 150 } Step { property: "sy"; to: 1; duration: 150 } }
    }

    SequentialAnimation {
        id: happyFlip
        Step { property: "turn"; from: 0; to: 360; duration: 600 }
        ParallelAnimation {
            Step { property: "sx"; to: 1.1; duration: 200; easing.type: Easing.OutBack }
            Step { property: "sy"; to: 1.1; duration: 200; easing.type: Easing.OutBack }
        }
        ParallelAnimation { Step { property: "sx"; to: 1; duration: 200 } Step { property: "sy"; to: 1; duration: 200 } }
        ScriptAction { script: root.rest() }
    }

    SequentialAnimation {
        id: angryBounce
        Step { property: "sy"; to: 0.8; duration: 100 }
        Step { property: "sy"; to: 1.1; duration: 100 }
        Step { property: "lift"; to: 0.1; duration: 100 }
        Step { property: "lift"; to: 0; duration: 100 }
    }

    SequentialAnimation {
        id: giggle
        SequentialAnimation {
            loops: 3
            Step { property: "sy"; to: 0.9; duration: 70 }
            Step { property: "sy"; to: 1.1; duration: 70 }
        }
        Step { property: "sy"; to: 1; duration: 100 }
    }

    SequentialAnimation {
        id: dance
        SequentialAnimation {
            loops: 2
            Step { property: "sx"; to: 1.1; duration: 150 }
            Step { property: "sx"; to: 0.9; duration: 150 }
        }
        ParallelAnimation { Step { property: "sx"; to: 1; duration: 200 } Step { property: "sy"; to: 1; duration: 200 } }
    }

    SequentialAnimation {
        id: tickle
        SequentialAnimation {
            loops: 5
            Step { property: "sx"; to: 1.05; duration: 50 }
            Step { property: "sx"; to: 0.95; duration: 50 }
        }
        ParallelAnimation { Step { property: "sx"; to: 1; duration: 100 } Step { property: "sy"; to: 1; duration: 100 } }
    }

    SequentialAnimation {
        id: dizzy
        Step { property: "turn"; from: 0; to: 360; duration: 600 }
        NumberAnimation { target: root; property: "turnShake"; from: 0; to: 1; duration: 400 }
    }

    SequentialAnimation {
        id: scared
        Step { property: "lift"; to: 0.3; duration: 150 }
        ParallelAnimation {
            Step { property: "lift"; to: 0; duration: 200; easing.type: Easing.InBounce }
            NumberAnimation { target: root; property: "scaleShake"; from: 0; to: 1; duration: 400 }
        }
    }
}
