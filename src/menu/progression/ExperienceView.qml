import QtQuick
import Velqora.Menu
import Velqora.Platform
import Velqora.Ui

// Lets every tap through.
View {
    id: root

    required property Experience controller

    anchors.fill: parent

    FloatingXPText { id: floating; anchors.centerIn: parent }

    Rectangle {
        id: banner

        objectName: "panellevelup"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 150
        width: 330
        height: 96
        radius: Theme.largeRadius
        visible: root.controller.levelUpText !== ""
        scale: visible ? 1 : 0.4
        color: Theme.violet.bottom
        border.color: Theme.gold.top
        border.width: 3
        onVisibleChanged: if (visible) burst.play()

        Behavior on scale { NumberAnimation { duration: 400; easing.type: Easing.OutBack } }

        Picture { anchors.horizontalCenter: parent.horizontalCenter; y: -42; name: "🌟"; size: 76 }
        Burst { id: burst; anchors.centerIn: parent }

        Title {
            objectName: "text_lvlup"
            anchors.fill: parent
            anchors.topMargin: 24
            value: root.controller.levelUpText
            colorTags: true
            size: 26
            centered: true
        }
    }

    Connections {
        target: root.controller
        function onGained(text: string) { floating.setup(text) }
    }
}
