import QtQuick
import QtQuick.Layouts
import Velqora.Core
import Velqora.PartyGame
import Velqora.Ui

Page {
    id: root

    required property BottleCanvas controller
    readonly property int count: controller.pieces.count

    title: "نوبت کیه؟"
    backIcon: "pause"
    // Its header button pauses; there is nothing to close.
    backHint: "برای توقف بازی، دکمه‌ی توقف بالا را بزنید."
    holdsBanner: true
    onBack: controller.onPauseButton()

    Wheel {
        id: wheel

        anchors.horizontalCenter: parent.horizontalCenter
        y: (buttons.y - height) * 0.6
        pieceAngle: root.controller.pieceAngle
        // The last piece touches the first, so it must not repeat its colour.
        colors: Array.from({ length: root.count }, (_, i) => Theme.accent(i === 5 && root.count === 6 ? 2 : i).bottom)
        blinking: root.controller.phase !== BottleCanvas.Idle

        Repeater {
            id: pieces

            model: root.controller.pieces

            WheelPiece { pieceAngle: wheel.pieceAngle }
        }

        Rectangle {
            anchors.centerIn: parent
            width: 124
            height: 124
            radius: 62
            color: Theme.skyMiddle
            border.color: "#ffe9a8"
            border.width: 3
        }

        Picture {
            id: bottle

            objectName: "wheelCircle"
            anchors.centerIn: parent
            name: Kit.bottle(Player.bottle)
            size: 138
        }

        Burst { id: burst; anchors.centerIn: parent }
    }

    ColumnLayout {
        id: buttons

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: parent.height * 0.06
        width: 300
        spacing: Theme.margin

        Button {
            objectName: "uiSpinButton"
            Layout.fillWidth: true
            enabled: root.controller.phase === BottleCanvas.Idle
            text: root.controller.caption
            size: 30
            onClicked: root.controller.rotateBottle()
        }

        Button {
            objectName: "uiEndMatchButton"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 200
            enabled: root.controller.canEnd
            text: "پایان بازی"
            tone: Theme.violet
            size: 18
            onClicked: root.controller.onEndMatchButton()
        }
    }

    NumberAnimation { id: spin; target: bottle; property: "rotation"; easing.type: Easing.InOutQuart }

    Connections {
        target: root.controller

        function onWheelBuilt() {
            bottle.rotation = 0
        }

        function onSpinStarted(fromAngle: real, toAngle: real, milliseconds: int) {
            spin.from = fromAngle
            spin.to = toAngle
            spin.duration = milliseconds
            spin.restart()
        }

        function onLanded(index: int) {
            spin.complete()
            const piece = pieces.itemAt(index) as WheelPiece
            piece.celebrate()
            burst.play()
        }
    }
}
