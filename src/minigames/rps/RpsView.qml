import QtQuick
import QtQuick.Layouts
import Velqora.Core
import Velqora.Minigames
import Velqora.Platform
import Velqora.Ui

Page {
    id: root

    required property GameControllerpaper controller
    readonly property int phase: controller.phase
    readonly property var hands: ["✊", "✋", "✌️"]
    readonly property var handNames: ["سنگ", "کاغذ", "قیچی"]

    title: "سنگ، کاغذ، قیچی"
    onBack: controller.leave()
    actions: BalancePill { text: "سکه"; amount: Player.coins; enabled: false }

    Connections {
        target: root.controller

        function onJudged(result: int) {
            note.tone = [Theme.blue, Theme.green, Theme.pink][result]
            note.setup(["مساوی!", "بردی!", "باختی!"][result])
            if (result === 1 && root.controller.streak >= 2)
                burst.play()
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gap

            Chip {
                objectName: "scoreUI"
                value: "امتیاز: " + Kit.grouped(root.controller.score)
                tone: Theme.gold
                size: 17
            }

            Item { Layout.fillWidth: true }

            Chip {
                objectName: "bestScoreUI"
                value: "رکورد: " + Kit.grouped(root.controller.bestScore)
                tone: Theme.violet
                size: 17
            }
        }

        ProgressBar {
            objectName: "timerBar"
            Layout.fillWidth: true
            value: root.controller.remainingTime / root.controller.availableTime
            tone: value > 0.25 ? Theme.green : Theme.pink
        }

        Item {
            id: field

            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true

            Picture {
                objectName: "cpuHand"
                x: (field.width - width) / 2
                y: root.controller.cpuHand >= 0 ? field.height * 0.06 : -height - 20
                size: Math.min(field.width * 0.42, field.height * 0.36)
                rotation: 180
                name: root.hands[Math.max(0, root.controller.cpuHand)]

                Behavior on y { NumberAnimation { duration: 250; easing.type: Easing.OutQuad } }
            }

            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.verticalCenter: parent.verticalCenter
                visible: root.phase === GameControllerpaper.Playing
                value: root.controller.streak > 0 ? "🔥 " + root.controller.streak + " برد پشت هم" : "زود جواب بده!"
                size: 16
                bold: true
                color: Theme.muted
            }

            FloatingXPText {
                id: note

                x: field.width / 2
                y: field.height / 2 - 30
            }

            Picture {
                objectName: "playerHand"
                x: (field.width - width) / 2
                y: root.controller.playerHand >= 0 ? field.height * 0.94 - height : field.height + 20
                size: Math.min(field.width * 0.42, field.height * 0.36)
                name: root.hands[Math.max(0, root.controller.playerHand)]

                Behavior on y { NumberAnimation { duration: 250; easing.type: Easing.OutQuad } }
            }

            ColumnLayout {
                anchors.centerIn: parent
                width: parent.width - 32
                visible: root.phase === GameControllerpaper.Idle
                spacing: 20

                Row {
                    Layout.alignment: Qt.AlignHCenter
                    spacing: 18

                    Repeater {
                        model: root.hands

                        Picture {
                            required property int index
                            required property string modelData

                            name: modelData
                            size: 72
                            rotation: (index - 1) * 12
                        }
                    }
                }

                Paragraph {
                    Layout.fillWidth: true
                    value: "کامپیوتر دستش رو نشون می‌ده، تو سریع دستی رو بزن که ازش می‌بره! هر برد ۲ ثانیه وقت اضافه داره و هر باخت ۳ ثانیه ازت کم می‌کنه. هر ۱۰ امتیاز یه چت جایزه‌ست."
                    horizontalAlignment: Text.AlignHCenter
                }
            }
        }

        RowLayout {
            objectName: "footer"
            Layout.fillWidth: true
            spacing: Theme.gap
            enabled: root.controller.footerShown
            opacity: enabled ? 1 : 0.3

            Behavior on opacity { NumberAnimation { duration: 150 } }

            Repeater {
                model: root.controller.footerOrder

                Candy {
                    id: handButton

                    required property int modelData

                    objectName: "hand" + modelData
                    text: root.handNames[modelData]
                    Layout.fillWidth: true
                    Layout.preferredHeight: 92
                    tone: [Theme.orange, Theme.blue, Theme.pink][modelData]
                    onClicked: root.controller.OnFooterBtns(modelData)

                    ColumnLayout {
                        anchors.centerIn: parent
                        spacing: 0

                        Picture { Layout.alignment: Qt.AlignHCenter; name: root.hands[handButton.modelData]; size: 46 }
                        Title { Layout.alignment: Qt.AlignHCenter; value: root.handNames[handButton.modelData]; size: 17 }
                    }
                }
            }
        }

        Button {
            objectName: "btnstart"
            Layout.fillWidth: true
            visible: root.phase === GameControllerpaper.Idle
            text: "شروع بازی با ۱"
            picture: Theme.coin
            size: 26
            onClicked: root.controller.OnStartBtn()
        }
    }

    overlay: Item {
        anchors.fill: parent

        Scrim {
            visible: root.phase === GameControllerpaper.Finished
        }

        // Behind the end panel, so that a win's confetti still in the air never crosses its text.
        Burst { id: burst; anchors.centerIn: parent }

        // The panel covers the header's back button: the key does what its «بستن» does.
        BackCatcher {
            active: root.phase === GameControllerpaper.Finished
            onCaught: root.controller.leave()
        }

        Rectangle {
            objectName: "panellose"
            anchors.centerIn: parent
            width: parent.width - 48
            height: endColumn.implicitHeight + 48
            radius: Theme.largeRadius
            color: Theme.bar
            border.color: Theme.violet.bottom
            border.width: 2
            visible: root.phase === GameControllerpaper.Finished
            scale: visible ? 1 : 0.7

            Behavior on scale { NumberAnimation { duration: 300; easing.type: Easing.OutBack } }

            ColumnLayout {
                id: endColumn

                anchors.centerIn: parent
                width: parent.width - 48
                spacing: 10

                Title { Layout.fillWidth: true; value: "وقت تموم شد!"; size: 28; centered: true }

                Chip {
                    objectName: "recored"
                    Layout.alignment: Qt.AlignHCenter
                    visible: root.controller.record
                    value: "🏆 رکورد تازه!"
                    tone: Theme.gold
                    size: 16
                }

                Title {
                    objectName: "scorelose"
                    Layout.fillWidth: true
                    value: Kit.grouped(root.controller.score)
                    size: 54
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 24
                    color: Theme.gold.top
                    centered: true
                }

                Label {
                    objectName: "chatlose"
                    Layout.fillWidth: true
                    value: root.controller.creditedChats > 0 ? Kit.grouped(root.controller.creditedChats) + " چت جایزه گرفتی 💬"
                         : root.controller.chats > 0 ? "چت‌هات به سقف رسیده، جایزه‌ای جا نشد"
                         : "برای چت جایزه حداقل ۱۰ امتیاز لازمه"
                    size: 16
                    centered: true
                    color: Theme.muted
                }

                Button {
                    objectName: "videoButton"
                    Layout.fillWidth: true
                    text: "ویدیو ببین، دوباره بازی کن"
                    picture: "🎬"
                    size: 19
                    onClicked: root.controller.click_paper_video()
                }

                Button {
                    objectName: "closeButton"
                    Layout.fillWidth: true
                    text: "بستن"
                    tone: Theme.quiet
                    size: 19
                    onClicked: root.controller.leave()
                }
            }
        }
    }
}
