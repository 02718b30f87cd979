import QtQuick
import QtQuick.Layouts
import Velqora.Core
import Velqora.Economy
import Velqora.Ui

Page {
    id: root

    required property PlusShopController controller
    readonly property prizeRow detail: controller.detail

    title: "جایزه‌های واقعی"
    onBack: root.controller.close()

    actions: [
        IconButton {
            objectName: "ordersButton"
            text: "سفارش‌های من"
            icon: "receipt_long"
            onClicked: root.controller.ShowPanelPurchase()
        },
        IconButton {
            objectName: "helpButton"
            text: "راهنما"
            icon: "help_outline"
            onClicked: root.controller.ShowPanelHelp()
        }
    ]

    ColumnLayout {
        anchors.fill: parent
        spacing: 12

        // The way from the balance to the grand prize.
        Card {
            objectName: "way"
            Layout.fillWidth: true
            implicitHeight: 128
            color: "#2affd95a"
            border.color: Theme.gold.top

            RowLayout {
                anchors.fill: parent
                anchors.margins: 12
                spacing: 12

                PrizePicture {
                    objectName: "imagereward_way"
                    Layout.preferredWidth: 96
                    Layout.preferredHeight: 96
                    url: root.controller.goalPicture

                    Burst { id: burst; anchors.centerIn: parent }
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 6

                    Title {
                        objectName: "txt_title_way"
                        value: root.controller.wayComplete ? "مسیر کامل شد" : "جایزه بزرگ"
                        size: 22
                        color: Theme.gold.top
                    }

                    ProgressBar {
                        objectName: "slider_way"
                        Layout.fillWidth: true
                        value: bar.shown

                        QtObject {
                            id: bar

                            property real shown: 0
                            readonly property real target: root.controller.goal > 0
                                                            ? Math.min(1, root.controller.wayValue / root.controller.goal) : 0

                            onTargetChanged: {
                                fill.to = target
                                fill.restart()
                            }
                        }
                    }

                    // Under the bar: where it starts, and the goal at its far end.
                    RowLayout {
                        Layout.fillWidth: true

                        Title {
                            objectName: "txt_plus_me_way"
                            value: Kit.grouped(Player.plus)
                            size: 15
                        }
                        Item { Layout.fillWidth: true }
                        Title {
                            objectName: "txt_plus_reward_way"
                            value: Kit.grouped(root.controller.goal)
                            size: 15
                            color: Theme.gold.top
                        }
                        Picture { name: Theme.plus; size: 18 }
                    }
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true

            Title { Layout.fillWidth: true; value: "با پلاس‌هات جایزه بگیر"; size: 18 }
            Price { objectName: "txt_plus_me"; amount: Player.plus; size: 17 }
        }

        StateList {
            objectName: "ContentScrollPlus"
            Layout.fillWidth: true
            Layout.fillHeight: true
            rows: root.controller.items
            emptyPicture: "🎁"
            emptyText: "فعلاً جایزه‌ای تو فروشگاه نیست؛ به‌زودی پر می‌شه!"
            delegate: PrizeCard { onClicked: root.controller.ClickPlus(index) }
        }
    }

    NumberAnimation {
        id: fill

        target: bar
        property: "shown"
        duration: 2500
        easing.type: Easing.OutCubic
    }

    Connections {
        target: root.controller

        function onWayChanged() {
            if (root.controller.wayComplete)
                burst.play()
            else if (root.controller.wayValue === 0)
                bar.shown = 0
        }
    }

    overlay: [
        Panel {
            objectName: "PanelDescription"
            open: root.controller.detailOpen
            title: root.detail.name
            onDismissed: root.controller.closePanelDes()

            PrizePicture {
                objectName: "image_des"
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 150
                Layout.preferredHeight: 150
                url: root.detail.picture
            }

            Paragraph { objectName: "text_des"; value: root.detail.description; size: 15; centered: true }

            Price { objectName: "pluse_des"; Layout.alignment: Qt.AlignHCenter; amount: root.detail.price; size: 20 }

            Notice {
                objectName: "noexist"
                Layout.fillWidth: true
                visible: root.detail.stock <= 0
                picture: "⏳"
                text: "این جایزه فعلاً تموم شده؛ زود برمی‌گرده!"
            }

            Button {
                objectName: "btnshop"
                Layout.fillWidth: true
                visible: root.detail.stock > 0
                text: "ثبت سفارش"
                onClicked: root.controller.clickPurchase()
            }
        },
        Panel {
            objectName: "PanelPurchase"
            open: root.controller.ordersOpen
            title: "سفارش‌های من"
            picture: "📦"
            onDismissed: root.controller.closePanelPurchase()

            StateList {
                objectName: "scrollPurchase"
                Layout.fillWidth: true
                Layout.preferredHeight: Math.min(340, Math.max(150, contentHeight))
                rows: root.controller.orders
                emptyPicture: "🛍️"
                emptyText: "هنوز سفارشی ثبت نکردی"
                delegate: OrderCard {}
            }
        },
        Panel {
            objectName: "PanelHelp"
            open: root.controller.helpOpen
            title: "جایزه‌های واقعی چطوریه؟"
            picture: "💎"
            onDismissed: root.controller.closePanelHelp()

            Paragraph {
                value: "پلاس‌هایی که از گردونه، تورنومنت، ماموریت‌ها و جدول‌های برترین‌ها می‌گیری اینجا به جایزه‌ی واقعی تبدیل می‌شن.\nجایزه‌ت رو انتخاب کن و سفارش بده؛ پلاسش همون موقع کم می‌شه و همکارهامون برای هماهنگی ارسال بهت زنگ می‌زنن.\nوضعیت سفارش‌هات رو هر وقت خواستی از «سفارش‌های من» ببین. اگه سفارشی رد بشه، پلاسش برمی‌گرده."
                size: 15
            }

            Button {
                objectName: "helpOkButton"
                Layout.fillWidth: true
                text: "فهمیدم"
                onClicked: root.controller.closePanelHelp()
            }
        }
    ]
}
