import QtQuick
import QtQuick.Layouts
import Velqora.Economy
import Velqora.Ui

Page {
    id: root

    required property ScratchGame controller

    title: "کارت خراش"
    onBack: controller.closepanelScratch()

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        Label {
            objectName: "progressText"
            Layout.fillWidth: true
            value: root.controller.progressText
            size: 16
            bold: true
            centered: true
            color: root.controller.scratchable ? Theme.text : Theme.gold.top
        }

        ScratchCard {
            Layout.fillWidth: true
            Layout.preferredHeight: width * root.controller.cardHeight / root.controller.cardWidth
            controller: root.controller
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 10

            Label { value: "خراش"; size: 14; color: Theme.muted }

            ProgressBar {
                objectName: "scratchMeter"
                Layout.fillWidth: true
                value: root.controller.scratched / root.controller.limit
                tone: root.controller.scratchable ? Theme.blue : Theme.pink
            }

            Chip {
                value: "تا " + root.controller.limit + "٪"
                tone: Theme.violet
                size: 14
            }
        }

        Button {
            id: advert

            objectName: "ads_Scratch"
            Layout.alignment: Qt.AlignHCenter
            visible: root.controller.advertOffered
            text: "ویدیو ببین، بیشتر خراش بده"
            picture: "🎬"
            tone: Theme.pink
            size: 18
            onClicked: root.controller.click_Scratch_video()

            SequentialAnimation on scale {
                running: advert.visible
                loops: Animation.Infinite
                NumberAnimation { to: 1.1; duration: 600; easing.type: Easing.InOutSine }
                NumberAnimation { to: 1; duration: 600; easing.type: Easing.InOutSine }
            }
        }

        Item { Layout.fillHeight: true }

        Title {
            Layout.fillWidth: true
            value: "عدد پنهون کدومه؟"
            size: 20
            centered: true
            color: Theme.muted
        }

        GridLayout {
            objectName: "answer_Scratch"
            Layout.fillWidth: true
            columns: 4
            rowSpacing: 10
            columnSpacing: 10
            enabled: !root.controller.answered
            opacity: enabled ? 1 : 0.4

            Behavior on opacity { NumberAnimation { duration: 200 } }

            // Counted, so that a new card relabels the buttons rather than making them again.
            Repeater {
                model: root.controller.answers.length

                Button {
                    required property int index
                    readonly property int number: root.controller.answers[index] ?? 0

                    objectName: "Btn_number" + index
                    Layout.fillWidth: true
                    text: number
                    tone: Theme.accent(index)
                    size: 24
                    onClicked: root.controller.GetNumber(number)
                }
            }
        }
    }
}
