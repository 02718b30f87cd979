import QtQuick
import QtQuick.Layouts
import Velqora.Core
import Velqora.Profile
import Velqora.Ui

// Face, name, plan, likes and the way to the next level.
Rectangle {
    id: root

    required property ProfileManager controller

    implicitHeight: column.implicitHeight + 24
    radius: Theme.largeRadius
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.violet.top }
        GradientStop { position: 1; color: Theme.violet.bottom }
    }

    ColumnLayout {
        id: column

        x: 14
        y: 14
        width: root.width - 28
        spacing: 6

        RowLayout {
            spacing: 14

            Pressable {
                objectName: "ownAvatar"
                implicitWidth: 92
                implicitHeight: 92
                text: "دیدن آواتار"
                onClicked: root.controller.openavatar()

                Avatar {
                    size: 92
                    avatar: Player.avatar
                    photo: Player.photo
                    ring: Theme.gold.top
                    border.width: 3
                }

                Picture {
                    objectName: "hami"
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.margins: -6
                    visible: name !== ""
                    name: Kit.supporterBadge(Player.supporterTier)
                }
            }

            ColumnLayout {
                spacing: 4

                Title {
                    objectName: "text_username"
                    Layout.fillWidth: true
                    value: Player.name
                    isName: true
                    size: 26
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 16
                }

                RowLayout {
                    spacing: 6

                    Fact { objectName: "text_vip"; picture: Player.vip ? "👑" : "🙂"; text: root.controller.vipPlan }

                    Fact { objectName: "text_count_like"; picture: "❤️"; text: root.controller.likeCount }
                }

                Label {
                    objectName: "timeVip"
                    Layout.fillWidth: true
                    visible: Player.vip
                    value: "زمان باقی مانده : " + Player.vipDays + " روز"
                    size: 13
                }
            }
        }

        Pressable {
            objectName: "levelDisplay"
            Layout.fillWidth: true
            implicitHeight: 34
            text: "سطح " + Kit.grouped(Player.level)
            pressedScale: 0.98
            onClicked: root.controller.clickLevel()

            RowLayout {
                anchors.fill: parent
                spacing: 8

                Chip { objectName: "text_Level_start"; value: "سطح " + Kit.grouped(Player.level); size: 14 }

                ProgressBar {
                    objectName: "xpBar"
                    Layout.fillWidth: true
                    value: Player.xp / Math.max(1, root.controller.xpForNextLevel)
                }

                Chip { objectName: "text_Level_end"; value: Kit.grouped(Math.min(Player.level + 1, 2147483647) /* levels stop at the largest int */); size: 14; tone: Theme.quiet }
            }
        }
    }

    component Fact: Rectangle {
        property alias picture: symbol.name
        property alias text: caption.value

        implicitWidth: row.implicitWidth + 20
        implicitHeight: 30
        radius: height / 2
        color: Theme.well

        RowLayout {
            id: row

            anchors.centerIn: parent
            spacing: 5

            Picture { id: symbol; size: 20 }

            Label { id: caption; visible: value !== ""; size: 14; bold: true }
        }
    }
}
