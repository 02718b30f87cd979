import QtQuick
import QtQuick.Layouts
import Velqora.Core
import Velqora.Tournaments
import Velqora.Ui

Page {
    id: root

    required property TornomentManager controller

    title: "تورنومنت روزانه"
    onBack: controller.close()
    background: Picture { anchors.fill: parent; name: "tournament/sky"; fillMode: Image.PreserveAspectCrop }

    overlay: Panel {
        objectName: "panelRewrad"
        open: root.controller.prizeOffered
        title: "تورنومنت رو بردی!"
        picture: "🏆"
        onDismissed: root.controller.closepanelRewrad()
        onOpenChanged: if (open) burst.play()

        RowLayout {
            Layout.alignment: Qt.AlignHCenter

            Title { objectName: "PlusText"; value: root.controller.prize; size: 52; color: Theme.gold.top }
            Picture { name: Theme.plus; size: 60; Burst { id: burst; anchors.centerIn: parent } }
        }

        Paragraph {
            value: Player.vip ? "چون اشتراک ویژه داری، 3 برابرش رو می‌گیری!"
                              : "هر 5 مرحله امروز رو رد کردی. این پلاس‌ها مال توئه!"
            centered: true
        }

        Button {
            objectName: "claimButton"
            Layout.fillWidth: true
            text: "دریافت جایزه"
            onClicked: root.controller.clickrewradPlus()
        }
    }

    ColumnLayout {
        anchors.fill: parent
        visible: root.controller.ready
        spacing: 8

        Row {
            Layout.alignment: Qt.AlignHCenter
            spacing: 8

            Chip {
                objectName: "txtTimer"
                value: "⏰ " + root.controller.countdown.text
                width: 116
                tone: Theme.quiet
                size: 16
            }
            Chip { value: "آنلاین: " + Kit.grouped(root.controller.online); tone: Theme.green; size: 16 }
        }

        PathMap { Layout.fillWidth: true; Layout.fillHeight: true; controller: root.controller }

        RowLayout {
            spacing: 10

            Door {
                objectName: "inventoryButton"
                text: "انبار"
                picture: "🎒"
                tone: Theme.violet
                onClicked: root.controller.openinventory()
            }

            Item {
                Layout.fillWidth: true
                implicitHeight: 72

                Button {
                    objectName: "startGame"
                    anchors.fill: parent
                    visible: root.controller.canStart
                    text: root.controller.level < 5 ? "شروع مرحله " + (root.controller.level + 1) : "برو سراغ جایزه"
                    size: 23
                    onClicked: root.controller.startGameLvl()
                }
            }

            Door {
                objectName: "leaderboardButton"
                text: "برترین‌ها"
                picture: "🥇"
                tone: Theme.blue
                onClicked: root.controller.openLeaderboard()
            }
        }
    }
}
