import QtQuick
import QtQuick.Layouts
import Velqora.Core
import Velqora.Economy
import Velqora.Ui

Sheet {
    id: root

    required property SupporterPanel controller

    title: "حامی ما شو!"
    picture: "badges/diamond"
    onDismissed: controller.close()

    Paragraph {
        value: "با حمایتت بازی رو سرپا نگه می‌داری و کلی هدیه هم می‌گیری."
        centered: true
    }

    Repeater {
        model: root.controller.tiers

        Card {
            id: tier

            required property var modelData
            readonly property bool owned: Player.supporterTier >= modelData.tier

            objectName: "supporterTier" + modelData.tier
            Layout.fillWidth: true
            implicitHeight: Math.max(84, about.implicitHeight + 20)

            RowLayout {
                anchors.fill: parent
                anchors.margins: 10
                spacing: 10

                Picture { name: Kit.supporterBadge(tier.modelData.tier); size: 52 }

                ColumnLayout {
                    id: about

                    Layout.fillWidth: true
                    spacing: 0

                    Title { value: tier.modelData.title; size: 18 }
                    Label {
                        Layout.fillWidth: true
                        value: tier.modelData.note
                        color: Theme.muted
                        size: 12
                        wrapMode: Text.Wrap
                    }
                }

                Button {
                    objectName: "buyButton"
                    visible: !tier.owned
                    text: Kit.grouped(tier.modelData.price) + " تومان"
                    tone: Theme.green
                    size: 14
                    onClicked: root.controller.buy(tier.modelData.tier)
                }

                Label { visible: tier.owned; value: "حامی هستی ✅"; color: Theme.muted; size: 13 }
            }
        }
    }
}
