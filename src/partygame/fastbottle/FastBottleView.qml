import QtQuick
import QtQuick.Layouts
import Velqora.Core
import Velqora.PartyGame
import Velqora.Ui

Page {
    id: root

    required property FastBottleGame controller
    readonly property bool asking: controller.chosenStatement !== "" && !controller.spinning

    title: "بطری سریع"
    onBack: controller.leave()
    onOpenChanged: spin.stop()
    onAskingChanged: if (asking) reveal.restart()

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.margin

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Rectangle {
                anchors.centerIn: parent
                width: Math.min(parent.width, parent.height)
                height: width
                radius: width / 2
                color: Theme.card
                border.color: Theme.gold.top
                border.width: 3

                Rectangle { anchors.fill: parent; anchors.margins: 36; radius: width / 2; color: Theme.card }

                Picture {
                    id: bottle

                    objectName: "bottle"
                    anchors.centerIn: parent
                    name: Kit.bottle(Player.bottle)
                    size: parent.width * 0.86
                }
            }
        }

        QuestionCard {
            id: card

            Layout.fillWidth: true
            Layout.preferredHeight: 170
            opacity: root.asking ? 1 : 0.6
            statement: root.asking ? root.controller.chosenStatement
                                   : root.controller.spinning ? "یعنی نوبت کیه؟" : "گوشی رو بذارین وسط و بطری رو بچرخونین!"

            Chip {
                anchors.horizontalCenter: parent.horizontalCenter
                y: -height / 2
                visible: root.asking
                value: root.controller.dare ? "جرئت" : "حقیقت"
                tone: root.controller.dare ? Theme.pink : Theme.blue
                size: 16
            }
        }

        Button {
            objectName: "spinButton"
            Layout.fillWidth: true
            enabled: !root.controller.spinning
            opacity: root.controller.spinning ? 0 : 1
            text: "بچرخون!"
            size: 30
            onClicked: root.controller.rotate()
        }
    }

    Punch { id: reveal; item: card; peak: 1.06 }

    NumberAnimation { id: spin; target: bottle; property: "rotation"; easing.type: Easing.OutQuart }

    Connections {
        target: root.controller

        function onSpinStarted(rotation: real, milliseconds: int) {
            spin.from = bottle.rotation % 360
            spin.to = rotation
            spin.duration = milliseconds
            spin.restart()
        }
    }
}
