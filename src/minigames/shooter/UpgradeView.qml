import QtQuick
import QtQuick.Layouts
import Velqora.Minigames
import Velqora.Ui

Page {
    id: root

    required property UpgradeController controller

    title: "ارتقای توپ‌شکن"
    // The game's own click, under its own mute, in place of the app's.
    backSilent: true
    onBack: controller.BackBtn()
    actions: BalancePill { objectName: "coinTxt"; enabled: false; amount: root.controller.coins; picture: "shooter/coin" }
    background: Sky { moon: false }

    ScrollColumn {
        anchors.fill: parent
        spacing: Theme.gap

        Title { value: "قوی‌ترش کن"; size: 20 }

        UpgradeRow {
            objectName: "shootingSpeed"
            Layout.fillWidth: true
            picture: "shooter/wheel"
            caption: "سرعت شلیک"
            note: "فاصله‌ی بین شلیک‌ها کمتر می‌شه"
            level: root.controller.ssLevel
            maxLevel: root.controller.maxLevel
            price: root.controller.ssPrice
            affordable: root.controller.canUpgradeSS
            onBuy: root.controller.Upgrade_SS()
        }

        UpgradeRow {
            objectName: "bulletPower"
            Layout.fillWidth: true
            picture: "shooter/bullet"
            caption: "سرعت گلوله"
            note: "گلوله‌ها تندتر به توپ‌ها می‌رسن"
            level: root.controller.bpLevel
            maxLevel: root.controller.maxLevel
            price: root.controller.bpPrice
            affordable: root.controller.canUpgradeBP
            onBuy: root.controller.Upgrade_BP()
        }

        Title { Layout.topMargin: 8; value: "سلاح‌های ویژه"; size: 20 }

        RowLayout {
            Layout.fillWidth: true
            spacing: 10

            WeaponCard {
                Layout.fillHeight: true
                objectName: "missileCard"
                Layout.fillWidth: true
                picture: "shooter/pickup_missile"
                caption: "موشک"
                count: root.controller.missiles
                price: root.controller.MissilePrice
                affordable: root.controller.coins > price
                onBuy: root.controller.buyMissile()
            }
            WeaponCard {
                Layout.fillHeight: true
                objectName: "bombCard"
                Layout.fillWidth: true
                picture: "shooter/pickup_bomb"
                caption: "بمب"
                count: root.controller.bombs
                price: root.controller.BombPrice
                affordable: root.controller.coins > price
                onBuy: root.controller.buyBomb()
            }
            WeaponCard {
                Layout.fillHeight: true
                objectName: "laserCard"
                Layout.fillWidth: true
                picture: "shooter/pickup_laser"
                caption: "لیزر"
                count: root.controller.lasers
                price: root.controller.LasserPrice
                affordable: root.controller.coins > price
                onBuy: root.controller.buyLasser()
            }
        }

        Paragraph {
            Layout.fillWidth: true
            value: "سکه‌ها رو وسط بازی با توپ‌شکن بگیر؛ این سکه‌ها مال همین بازیه."
            size: 13
            color: Theme.muted
        }
    }
}
