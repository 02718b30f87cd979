import QtQuick
import QtQuick.Layouts
import Velqora.Core
import Velqora.PartyGame
import Velqora.Ui

Page {
    id: root

    required property ChooseQuestionCanvas controller

    title: "چی بازی کنیم؟"
    actions: BalancePill { text: "سکه"; amount: Player.coins; enabled: false }
    onBack: controller.onBackButton()

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        Repeater {
            model: root.controller.packs

            PackCard {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.maximumHeight: 116
                onClicked: root.controller.choose(index)
                onHelpRequested: {
                    helpPanel.title = title
                    helpPanel.picture = picture
                    helpText.value = help
                    helpPanel.open = true
                }
            }
        }

        Paragraph {
            id: teaser

            property int turn: 0

            value: root.controller.teasers[turn % root.controller.teasers.length]
            centered: true

            Punch { id: teaserPunch; item: teaser; peak: 1.08 }

            Timer {
                running: root.visible
                interval: 4000
                repeat: true
                onTriggered: {
                    teaser.turn++
                    teaserPunch.restart()
                }
            }
        }
    }

    overlay: Panel {
        id: helpPanel

        objectName: "helpPanel"
        onDismissed: open = false

        Paragraph { id: helpText; centered: true }

        Button {
            objectName: "understoodButton"
            Layout.fillWidth: true
            text: "فهمیدم"
            onClicked: helpPanel.open = false
        }
    }
}
