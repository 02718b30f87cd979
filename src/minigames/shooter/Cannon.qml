import QtQuick
import Velqora.Minigames
import Velqora.Ui

// The cannon in the chosen character's look, with its one, two or three barrels.
Item {
    id: root

    required property UIManagerDrenvo controller
    required property real fieldWidth
    required property real fieldHeight
    readonly property real unit: fieldWidth

    visible: controller.cannonShown
    width: controller.cannonSize * unit
    height: width
    x: controller.cannon.x * fieldWidth - width / 2
    y: controller.cannon.y * fieldHeight - height / 2

    Repeater {
        model: root.controller.barrels

        Image {
            required property var modelData
            required property int index

            visible: root.controller.gunCount === 1 ? index === 0
                   : root.controller.gunCount === 2 ? index > 0 : true
            height: modelData.height * root.unit
            width: height * 0.42
            x: root.width / 2 + modelData.x * root.unit - width / 2
            y: root.height / 2 + modelData.y * root.unit - height / 2
            rotation: modelData.turn
            source: Kit.picture("shooter/barrel")
            sourceSize.height: 96
        }
    }

    Picture {
        anchors.fill: parent
        name: root.controller.character
    }
}
