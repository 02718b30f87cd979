import QtQuick
import QtQuick.Layouts
import Velqora.Economy
import Velqora.Ui

Page {
    id: root

    required property SpinerManager controller
    readonly property int phase: controller.phase
    readonly property bool shows: phase === SpinerManager.Revealing || phase === SpinerManager.Revealed
                                  || phase === SpinerManager.Collecting

    title: controller.title
    hasBack: phase === SpinerManager.Ready
    onBack: controller.Closepanel()

    Label {
        id: hint

        anchors.horizontalCenter: parent.horizontalCenter
        y: 6
        value: "هر ۱۲ ساعت یه بار شانست رو امتحان کن!"
        color: Theme.muted
        size: 14
    }

    Item {
        id: stand

        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.max(hint.y + hint.height + 34, (buttons.y - height) * 0.55)
        width: Math.min(parent.width, 350)
        height: width

        Wheel {
            id: wheel

            objectName: "wheelCircle"
            anchors.fill: parent
            pieceAngle: root.controller.pieceAngle
            colors: Array.from({ length: root.controller.pieces.count }, (_, i) => Theme.accent(i % 5).bottom)
            blinking: root.phase === SpinerManager.Spinning || root.shows
            onRotationChanged: root.controller.tick(rotation)

            Repeater {
                model: root.controller.pieces

                PrizePiece { pieceAngle: wheel.pieceAngle }
            }

            Rectangle {
                anchors.centerIn: parent
                width: 92
                height: 92
                radius: 46
                color: Theme.skyMiddle
                border.color: "#ffe9a8"
                border.width: 3

                Picture { anchors.centerIn: parent; name: "🎁"; size: 54 }
            }
        }

        // The pointer at the top, which the pins nudge as they pass.
        Item {
            id: indicator

            objectName: "Indicator"
            anchors.horizontalCenter: parent.horizontalCenter
            y: -26
            width: 44
            height: 52
            transformOrigin: Item.Top

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 30
                height: 30
                radius: 15
                color: Theme.pink.top
                border.color: "white"
                border.width: 3
            }
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 14
                width: 26
                height: 26
                rotation: 45
                color: Theme.pink.top
                border.color: "white"
                border.width: 3
                z: -1
            }

            SequentialAnimation {
                id: nudge

                NumberAnimation { target: indicator; property: "rotation"; to: 15; duration: 100; easing.type: Easing.OutCubic }
                NumberAnimation { target: indicator; property: "rotation"; to: 0; duration: 100; easing.type: Easing.InCubic }
            }
        }

        Burst { id: burst; anchors.centerIn: parent }
    }

    ColumnLayout {
        id: buttons

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: parent.height * 0.05
        width: 300
        spacing: Theme.margin

        Button {
            objectName: "VideoButton"
            Layout.fillWidth: true
            visible: root.controller.videoOffered
            text: "ویدیو ببین، جایزه‌ت ۲ برابر شه"
            picture: "🎬"
            tone: Theme.violet
            size: 18
            onClicked: root.controller.ClickVideo()
        }

        Button {
            objectName: "SpinButton"
            Layout.fillWidth: true
            enabled: root.phase === SpinerManager.Ready || root.phase === SpinerManager.Revealed
            text: root.controller.caption
            size: 30
            onClicked: root.controller.rotateBottle()
        }
    }

    // The prize, which turns over and then shows itself.
    Card {
        id: resultPanel

        objectName: "resultPanel"
        anchors.horizontalCenter: parent.horizontalCenter
        y: stand.y + stand.height * 0.18
        width: 250
        height: 240
        visible: root.shows
        color: "#3a1f86"
        border.color: Theme.gold.top
        border.width: 3
        transform: Rotation {
            id: flip

            origin.x: resultPanel.width / 2
            axis { x: 0; y: 1; z: 0 }
        }

        Rays { anchors.centerIn: prize; width: 190; height: 190; opacity: 0.6 }

        Picture {
            id: prize

            objectName: "prizePicture"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 22
            name: root.controller.prizePicture
            size: 104
            scale: root.phase === SpinerManager.Revealing ? 0 : 1

            Behavior on scale { NumberAnimation { duration: 300; easing.type: Easing.OutBack } }
        }

        Paragraph {
            objectName: "prizeText"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 14
            value: root.controller.prizeText
            color: "white"
            size: 16
            centered: true
        }
    }

    NumberAnimation {
        id: spin

        target: wheel
        property: "rotation"
        easing.type: Easing.InOutQuart
    }

    NumberAnimation {
        id: turnOver

        target: flip
        property: "angle"
        from: 0
        to: 1080
        duration: 2000
        easing.type: Easing.OutCubic
    }

    Connections {
        target: root.controller

        function onWheelBuilt() {
            spin.stop()
            wheel.rotation = 0
        }

        function onSpinStarted(toAngle: real, milliseconds: int) {
            spin.from = 0
            spin.to = toAngle
            spin.duration = milliseconds
            spin.restart()
        }

        function onTicked() {
            nudge.restart()
        }

        function onLanded(index: int) {
            spin.complete()
            burst.play()
            turnOver.restart()
        }
    }
}
