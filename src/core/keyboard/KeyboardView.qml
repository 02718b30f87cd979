import QtQuick
import Velqora.Core
import Velqora.Platform
import Velqora.Ui
import "layouts.js" as Layouts

View {
    id: root

    required property KeysManger controller
    readonly property var colors: Layouts.palettes[controller.palette]

    anchors.fill: parent

    Binding { target: Kit; property: "keyboardHeight"; value: root.visible ? root.height - board.y : 0 }

    Rectangle {
        id: board

        property real raised: root.open ? 1 : 0

        y: root.height - height * raised
        width: root.width
        height: bar.height + keys.height + 10
        color: root.colors[2]

        Behavior on raised { NumberAnimation { duration: 200; easing.type: Easing.OutCubic } }

        InputBlocker {}

        Rectangle { width: parent.width; height: 2; color: root.colors[3]; opacity: 0.5 }

        KeyboardBar {
            id: bar

            width: parent.width
            controller: root.controller
            face: root.colors[1]
        }

        KeyPages {
            id: keys

            x: 3
            y: bar.height
            width: parent.width - 6
            visible: !root.controller.emojiPage
            controller: root.controller
            letterFace: root.colors[0]
            otherFace: root.colors[1]
        }

        Loader {
            anchors.fill: keys
            active: root.controller.emojiPage
            sourceComponent: EmojiPage { controller: root.controller; face: root.colors[1] }
        }
    }
}
