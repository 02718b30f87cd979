import QtQuick
import QtQuick.Layouts
import Velqora.Economy
import Velqora.Ui

ScrollColumn {
    id: root

    required property StoreManager controller
    // The regular packs, each replaced by its discount while the prize wheel's offer runs.
    readonly property var coinPacks: {
        const offer = controller.offer
        return [1, offer === 3 ? 30 : 2, offer === 2 ? 29 : 3, offer === 1 ? 28 : 4]
    }

    spacing: 10

    component Section: Title { Layout.topMargin: 6; size: 19 }

    Card {
        objectName: "videoCard"
        Layout.fillWidth: true
        implicitHeight: 76
        color: "#333fb6ff"

        RowLayout {
            anchors.fill: parent
            anchors.margins: 10
            spacing: 10

            Picture { name: "🎬"; size: 46 }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0

                Title { value: "ویدیو ببین، ۵ سکه بگیر"; size: 17 }
                Label { value: "هر یک ساعت یه بار"; color: Theme.muted; size: 12 }
            }

            Button {
                objectName: "videoButton"
                enabled: root.controller.videoReady
                text: root.controller.videoReady ? "تماشا" : root.controller.videoWait.text.substring(3)
                tone: Theme.blue
                size: 16
                onClicked: root.controller.click_rewrad_video()
            }
        }
    }

    Section { value: "سکه" }

    ProductCard {
        objectName: "product0"
        Layout.fillWidth: true
        product: root.controller.product(0)
        badge: "فقط یه بار"
        owned: root.controller.starterTaken
        ownedText: "گرفتیش ✅"
        onBought: root.controller.ProductPurchase(0)
    }

    Repeater {
        model: root.coinPacks

        ProductCard {
            required property int modelData
            readonly property bool discounted: modelData >= 28

            objectName: "product" + modelData
            Layout.fillWidth: true
            product: root.controller.product(modelData)
            badge: discounted ? "تخفیف " + root.controller.offerWait.text : ""
            color: discounted ? "#33ff5fa2" : Theme.card
            onBought: root.controller.ProductPurchase(modelData)
        }
    }

    Section { value: "شتاب‌دهنده" }

    // Below the fold, so made over the next frames: the store opens at once.
    Loader {
        Layout.fillWidth: true
        asynchronous: true
        opacity: status === Loader.Ready ? 1 : 0

        Behavior on opacity { NumberAnimation { duration: 120 } }

        sourceComponent: ColumnLayout {
            spacing: 10

            Label {
                Layout.fillWidth: true
                value: "تا وقتی روشنه، سکه و تجربه‌ای که می‌گیری دو برابر می‌شه!"
                color: Theme.muted
                size: 13
                wrapMode: Text.Wrap
            }

            Repeater {
                model: [34, 35, 36, 37, 38]

                ProductCard {
                    required property int modelData

                    objectName: "product" + modelData
                    Layout.fillWidth: true
                    product: root.controller.product(modelData)
                    onBought: root.controller.ProductPurchase(modelData)
                }
            }

            Section { value: "گردونه" }

            ProductCard {
                readonly property int index: root.controller.wheelTier === 0 ? 39 : 40

                objectName: "wheelProduct"
                Layout.fillWidth: true
                product: root.controller.product(index)
                owned: root.controller.wheelTier >= 2
                ownedText: "بهترین گردونه رو داری ✅"
                onBought: root.controller.ProductPurchase(index)
            }

            Section { value: "بسته‌ها" }

            Repeater {
                model: [9, 10, 11, 12]

                ProductCard {
                    required property int modelData

                    objectName: "product" + modelData
                    Layout.fillWidth: true
                    product: root.controller.product(modelData)
                    onBought: root.controller.ProductPurchase(modelData)
                }
            }

            ProductCard {
                objectName: "product27"
                Layout.fillWidth: true
                product: root.controller.product(27)
                owned: root.controller.stickersOwned
                onBought: root.controller.ProductPurchase(27)
            }

            ProductCard {
                objectName: "product5"
                Layout.fillWidth: true
                product: root.controller.product(5)
                owned: root.controller.advertsRemoved
                ownedText: "آگهی‌ها رفتن ✅"
                onBought: root.controller.ProductPurchase(5)
            }

            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: 6
                spacing: 10

                Tile {
                    objectName: "vipTile"
                    Layout.fillWidth: true
                    implicitHeight: 130
                    text: "اشتراک ویژه"
                    note: "۱، ۳ یا ۶ ماهه"
                    picture: "👑"
                    tone: Theme.violet
                    onClicked: root.controller.openVip()
                }

                Tile {
                    objectName: "supporterTile"
                    Layout.fillWidth: true
                    implicitHeight: 130
                    text: "حامی شو"
                    note: "نقره‌ای، طلایی، الماس"
                    picture: "badges/diamond"
                    tone: Theme.pink
                    onClicked: root.controller.openSupporter()
                }
            }
        }
    }
}
