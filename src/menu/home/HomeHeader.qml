import QtQuick
import QtQuick.Layouts
import Velqora.Core
import Velqora.Menu
import Velqora.Ui

// Who the player is and what they own.
ColumnLayout {
    id: root

    required property PlayGameCanvas home
    readonly property alias profile: profileButton
    readonly property alias balances: pills

    signal menuRequested

    spacing: 6

    RowLayout {
        spacing: 8

        Pressable {
            id: profileButton

            objectName: "profileButton"
            // A long level widens it, rather than run off the screen's side.
            implicitWidth: Math.max(54, badge.implicitWidth)
            implicitHeight: 58
            text: "پروفایل"
            onClicked: root.home.doors.open(Doors.Profile)

            Avatar { id: face; anchors.horizontalCenter: parent.horizontalCenter; avatar: Player.avatar; photo: Player.photo; ring: Theme.gold.top; size: 54 }
            Chip { id: badge; objectName: "levelBadge"; anchors.horizontalCenter: parent.horizontalCenter; y: 41; value: Kit.grouped(Player.level) }
            Wiggle { item: face; interval: 5200; angle: 8 }
        }

        // The name has the width of the row; the offers' clocks share the line of the progress bar.
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            Label { Layout.fillWidth: true; value: Player.name; isName: true; size: 14; bold: true }

            RowLayout {
                spacing: 6

                ProgressBar {
                    objectName: "xpBar"
                    Layout.fillWidth: true
                    Layout.maximumWidth: 150
                    implicitHeight: 8
                    value: Player.xp / root.home.levelXp
                    tone: Theme.pink
                }

                HeaderTag {
                    objectName: "boosterTag"
                    visible: root.home.progression.booster.running
                    enabled: false
                    text: "شتاب‌دهنده"
                    picture: "🚀"
                    value: root.home.progression.booster.text
                    tone: Theme.violet
                }

                HeaderTag {
                    id: offerTag

                    objectName: "doubleOfferTag"
                    visible: root.home.progression.doubleOffer.running
                    text: "جایزه دو برابر"
                    picture: "🎁"
                    value: root.home.progression.doubleOffer.text
                    tone: Theme.pink
                    onClicked: root.home.progression.massageRewrad()

                    Wiggle { item: offerTag; interval: 2000; angle: 5 }
                }
            }
        }

        IconButton {
            objectName: "menuButton"
            text: "منو"
            icon: "menu"
            size: 36
            onClicked: root.menuRequested()
        }
    }

    // Each balance may reach ten digits, so the three take a row of their own.
    RowLayout {
        id: pills

        spacing: 6

        BalancePill {
            objectName: "coinsPill"
            Layout.fillWidth: true
            text: "سکه"
            amount: Player.coins
            onClicked: root.home.doors.open(Doors.Store)
        }

        BalancePill {
            objectName: "plusPill"
            Layout.fillWidth: true
            text: "پلاس"
            picture: Theme.plus
            amount: Player.plus
            onClicked: root.home.doors.open(Doors.PlusShop)
        }

        BalancePill {
            objectName: "messagesPill"
            Layout.fillWidth: true
            text: "پیام"
            picture: Theme.message
            amount: Player.messages
            onClicked: root.home.doors.open(Doors.Converter)
        }
    }
}
