import QtQuick
import Velqora.Minigames
import Velqora.Ui

// The field, drawn from the rules' model. Nothing here is mirrored: the field has a left and a right.
Item {
    id: field

    required property UIManagerDrenvo controller
    readonly property var itemPictures: ["shooter/coin", "shooter/pickup_guns", "shooter/pickup_missile",
        "shooter/pickup_bomb", "shooter/pickup_laser"]
    readonly property var boostUpPictures: ["shooter/missile", "shooter/bomb", "shooter/laser"]

    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    MouseArea {
        anchors.fill: parent
        onPressed: (mouse) => field.controller.press(mouse.x / width, mouse.y / height)
        onPositionChanged: (mouse) => field.controller.move(mouse.x / width, mouse.y / height)
        onReleased: field.controller.release()
        onCanceled: field.controller.release()
    }

    Repeater {
        model: field.controller.items

        Image {
            required property bool shown
            required property real px
            required property real py
            required property real size
            required property int look
            required property real phase

            visible: shown
            width: size * field.width
            height: width
            x: px * field.width - width / 2
            y: py * field.height - height / 2
            source: Kit.picture(field.itemPictures[look])
            sourceSize.width: 96
            sourceSize.height: 96
            transform: Scale { origin.x: width / 2; xScale: Math.cos(phase * 2 * Math.PI) }
        }
    }

    Repeater {
        model: field.controller.bullets

        Image {
            required property bool shown
            required property real px
            required property real py
            required property real size
            required property real turn

            visible: shown
            height: size * field.width
            width: height / 2
            x: px * field.width - width / 2
            y: py * field.height - height / 2
            rotation: turn
            source: Kit.picture("shooter/bullet")
            sourceSize.width: 24
            sourceSize.height: 48
        }
    }

    Repeater {
        model: field.controller.balls

        Item {
            required property bool shown
            required property real px
            required property real py
            required property real size
            required property int look
            required property int number

            visible: shown
            width: size * field.width
            height: width
            x: px * field.width - width / 2
            y: py * field.height - height / 2

            Image {
                anchors.fill: parent
                source: Kit.picture("shooter/ball" + parent.look)
                sourceSize.width: 160
                sourceSize.height: 160
            }

            Title {
                anchors.centerIn: parent
                anchors.verticalCenterOffset: parent.height * 0.04
                value: parent.number
                size: Math.max(16, parent.height * 0.44)
                style: Text.Outline
                styleColor: "#55150b38"
            }
        }
    }

    Cannon {
        controller: field.controller
        fieldWidth: field.width
        fieldHeight: field.height
    }

    Repeater {
        model: field.controller.boostUps

        Image {
            required property bool shown
            required property real px
            required property real py
            required property real size
            required property int look
            required property real turn

            visible: shown
            height: size * field.width
            width: look === 1 ? height : height * (look === 0 ? 0.42 : 0.2)
            x: px * field.width - width / 2
            y: py * field.height - height / 2
            rotation: turn
            source: Kit.picture(field.boostUpPictures[look])
            sourceSize.height: 160
        }
    }

    Repeater {
        model: field.controller.effects

        Image {
            required property bool shown
            required property real px
            required property real py
            required property real size
            required property int look
            required property real turn
            required property real phase

            visible: shown && !field.controller.ended
            width: size * field.width * (look === 0 ? 0.6 + 0.8 * phase : 0.4 + 0.6 * phase)
            height: width
            x: px * field.width - width / 2
            y: py * field.height - height / 2
            rotation: turn + phase * 40
            opacity: 1 - phase * phase
            source: Kit.picture("shooter/burst")
            sourceSize.width: 128
            sourceSize.height: 128
        }
    }
}
