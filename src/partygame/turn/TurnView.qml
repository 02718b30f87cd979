import QtQuick
import QtQuick.Layouts
import Velqora.PartyGame
import Velqora.Ui

Page {
    id: root

    required property QuestionSelection controller

    title: "جرئت یا حقیقت؟"
    hasBack: false
    backHint: "یکی از چهار دکمه‌ی «حقیقت»، «جرئت»، «شانسی» یا «شفاهی» را بزنید."
    holdsBanner: true

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Item { Layout.fillHeight: true }

        Avatar { Layout.alignment: Qt.AlignHCenter; avatar: root.controller.avatar; ring: Theme.gold.top; size: 140 }
        Paragraph { Layout.topMargin: 14; value: "جواب دهنده :"; centered: true }

        Title {
            objectName: "namePlayer"
            Layout.fillWidth: true
            value: root.controller.playerName
            isName: true
            size: 36
            color: Theme.gold.top
            centered: true
        }

        Item { Layout.fillHeight: true }

        GridLayout {
            columns: 2
            rowSpacing: 14
            columnSpacing: 14

            Repeater {
                model: [
                    { kind: MatchType.Truth, id: "truth", title: "حقیقت", picture: "😇", tone: Theme.blue },
                    { kind: MatchType.Dare, id: "dare", title: "جرئت", picture: "😈", tone: Theme.pink },
                    { kind: MatchType.Random, id: "random", title: "شانسی", picture: "🎲", tone: Theme.green },
                    { kind: MatchType.Verbal, id: "verbal", title: "شفاهی", picture: "🎤", tone: Theme.orange }
                ]

                Tile {
                    required property var modelData

                    objectName: modelData.id + "Button"
                    Layout.fillWidth: true
                    text: modelData.title
                    note: root.controller.points(modelData.kind) + " امتیاز"
                    picture: modelData.picture
                    tone: modelData.tone
                    onClicked: root.controller.onTruthDareButton(modelData.kind)
                }
            }
        }

        Item { Layout.fillHeight: true }
    }

    overlay: QuestionPopup { controller: root.controller }
}
