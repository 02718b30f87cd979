import QtQuick
import QtQuick.Layouts
import Velqora.Core
import Velqora.Economy
import Velqora.Ui

Page {
    id: root

    required property ColorGame controller
    readonly property int phase: controller.phase

    title: "بطری رنگی"
    onBack: controller.closepanelColor()
    onOpenChanged: if (!open) spin.stop()
    onPhaseChanged: {
        if (phase === ColorGame.Answering)
            countdown.restart()
        else
            countdown.stop()
        if (phase === ColorGame.Won)
            burst.play()
    }
    overlay: Burst { id: burst; anchors.centerIn: parent }

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        Chip {
            objectName: "count_round_color"
            Layout.alignment: Qt.AlignHCenter
            value: "تعداد درست : " + root.controller.rightPicks + " / " + root.controller.picksToWin
            tone: Theme.green
            size: 16
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Wheel {
                id: wheel

                objectName: "circle_parent"
                anchors.centerIn: parent
                width: Math.min(parent.width, parent.height) - 8
                colors: root.controller.colors
                pieceAngle: 45
                // Piece 0 begins at the top, as the bottle's first segment does.
                rotation: 180 / colors.length
            }

            Picture {
                id: bottle

                objectName: "bottleImage"
                anchors.centerIn: wheel
                name: Kit.bottle(Player.bottle)
                size: wheel.width * 0.62
            }
        }

        Label {
            Layout.fillWidth: true
            visible: root.controller.hintShown
            value: "بطری رو بچرخون و رنگی رو که روش وایساد پیدا کن. سه تا درست بزنی، بردی!"
            size: 15
            color: Theme.muted
            centered: true
            wrapMode: Text.Wrap
        }

        ProgressBar {
            id: timer

            property real t

            objectName: "s_timer_color"
            Layout.fillWidth: true
            visible: root.phase === ColorGame.Answering
            value: 1 - t * t * (3 - 2 * t)
            tone: value > 0.3 ? Theme.green : Theme.pink

            NumberAnimation on t {
                id: countdown

                running: false
                from: 0
                to: 1
                duration: root.controller.answerMilliseconds
            }
        }

        GridLayout {
            objectName: "panel_answercolor"
            Layout.fillWidth: true
            columns: 4
            rowSpacing: 10
            columnSpacing: 10
            visible: root.phase === ColorGame.Answering

            Repeater {
                model: root.controller.answers

                Candy {
                    required property int index
                    required property var modelData

                    objectName: "Btn_color" + index
                    text: "رنگ " + (index + 1)
                    Layout.fillWidth: true
                    Layout.preferredHeight: 56
                    tone: Tone { top: Qt.lighter(modelData.color, 1.04); bottom: modelData.color }
                    onClicked: root.controller.GetColorAnswer(modelData.index)
                }
            }
        }

        Button {
            objectName: "btn_spin"
            Layout.fillWidth: true
            visible: root.phase === ColorGame.Ready || root.phase === ColorGame.Spinning
            enabled: root.phase === ColorGame.Ready
            text: "بچرخون!"
            size: 28
            onClicked: root.controller.SpinBottle()
        }

        Button {
            objectName: "btn_ads_color"
            Layout.fillWidth: true
            visible: root.phase === ColorGame.Missed
            text: "ویدیو ببین و ادامه بده"
            picture: "🎬"
            tone: Theme.pink
            onClicked: root.controller.click_color_video()
        }
    }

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
