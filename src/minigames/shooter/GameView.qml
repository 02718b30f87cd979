import QtQuick
import Velqora.Minigames
import Velqora.Ui

Page {
    id: root

    required property UIManagerDrenvo controller
    readonly property bool playing: controller.gameState === UIManagerDrenvo.Playing
    readonly property bool preparing: controller.gameState === UIManagerDrenvo.Prepare

    title: playing || controller.ended ? "" : "شکار توپ"
    margins: 0
    backSilent: true
    onBack: { root.controller.PlayButtonSound(); root.controller.leave() }
    actions: BalancePill {
        id: purse

        objectName: "coinsText"
        enabled: false
        amount: root.controller.coins
        picture: "shooter/coin"
    }
    // The field runs under the header, whose buttons float over it.
    background: [
        Sky {},
        ShooterField {
            id: field

            objectName: "field"
            anchors.centerIn: parent
            width: Math.min(parent.width, parent.height * root.controller.aspect)
            height: width / root.controller.aspect
            controller: root.controller
        }
    ]

    function aimCoins() {
        const icon = purse.mapToItem(field, 15, purse.height / 2)
        controller.setCoinIcon(icon.x / field.width, icon.y / field.height)
    }

    Item {
        objectName: "gameplayUI"
        anchors.fill: parent
        visible: root.playing || root.controller.ended

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 6
            width: Math.max(96, score.implicitWidth + 36)
            height: 66
            radius: Theme.radius
            color: "#e62c1a6b"
            border.color: Theme.outline

            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 4
                value: "امتیاز"
                size: 12
                color: Theme.muted
            }

            Title {
                id: score

                objectName: "scoreText"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 2
                value: Kit.grouped(root.controller.score)
                size: 34
                color: Theme.gold.top
            }
        }

        Column {
            anchors.left: parent.left
            anchors.leftMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            spacing: 12
            // The end panel would lie over their names and counts.
            visible: root.playing

            WeaponButton {
                objectName: "missileButton"
                text: "موشک"
                picture: "shooter/pickup_missile"
                count: root.controller.missiles
                onClicked: { root.controller.PlayButtonSound(); root.controller.MissileBtn() }
            }
            WeaponButton {
                objectName: "bombButton"
                text: "بمب"
                picture: "shooter/pickup_bomb"
                count: root.controller.bombs
                onClicked: { root.controller.PlayButtonSound(); root.controller.BombBtn() }
            }
            WeaponButton {
                objectName: "laserButton"
                text: "لیزر"
                picture: "shooter/pickup_laser"
                count: root.controller.lasers
                onClicked: { root.controller.PlayButtonSound(); root.controller.LaserBtn() }
            }
        }
    }

    TitlePanel {
        anchors.fill: parent
        visible: root.preparing
        controller: root.controller
        onPlay: { root.aimCoins(); root.controller.PlayBtn() }
    }

    EndPanel {
        anchors.fill: parent
        shown: root.controller.ended
        controller: root.controller
    }
}
