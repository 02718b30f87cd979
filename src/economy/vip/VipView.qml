import QtQuick
import QtQuick.Layouts
import Velqora.Core
import Velqora.Economy
import Velqora.Ui

Page {
    id: root

    required property VipManager controller
    readonly property var chosen: controller.plans[controller.plan - 1]

    title: "اشتراک ویژه"
    onBack: controller.close()

    ScrollColumn {
        anchors.fill: parent
        spacing: 14

        Item {
            Layout.fillWidth: true
            implicitHeight: 120

            Rays { anchors.centerIn: parent; size: 220; opacity: 0.35 }
            Picture { anchors.centerIn: parent; name: "👑"; size: 96 }
        }

        Label {
            objectName: "vipStatus"
            Layout.fillWidth: true
            value: Player.vip ? "اشتراکت فعاله و " + Player.vipDays + " روز دیگه ازش مونده 🎉"
                              : "ویژه شو و بازی رو بی‌دردسر و پرهیجان‌تر کن!"
            centered: true
            wrapMode: Text.Wrap
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 10

            Repeater {
                model: root.controller.plans

                Candy {
                    id: planButton

                    required property var modelData
                    required property int index
                    readonly property bool selected: root.controller.plan === index + 1

                    objectName: "planButton" + (index + 1)
                    Layout.fillWidth: true
                    implicitHeight: 92
                    text: modelData.title
                    tone: selected ? Theme.violet : Theme.quiet
                    scale: selected ? 1.03 : 1
                    onClicked: root.controller.clickbtnMonth(index + 1)

                    Behavior on scale { NumberAnimation { duration: 160; easing.type: Easing.OutBack } }

                    ColumnLayout {
                        anchors.centerIn: parent
                        spacing: 0

                        Picture { Layout.alignment: Qt.AlignHCenter; name: planButton.modelData.emoji; size: 34 }
                        Title {
                            Layout.alignment: Qt.AlignHCenter
                            value: planButton.modelData.months + " ماهه"
                            size: 18
                        }
                    }
                }
            }
        }

        Card {
            objectName: "planPage"
            Layout.fillWidth: true
            implicitHeight: benefits.implicitHeight + 28

            ColumnLayout {
                id: benefits

                anchors.fill: parent
                anchors.margins: 14
                spacing: 8

                Title { value: root.chosen ? root.chosen.title : ""; size: 21; color: Theme.gold.top }
                Label {
                    value: root.chosen ? "ماهی " + Kit.grouped(Math.round(root.chosen.price / root.chosen.months)) + " تومان" : ""
                    color: Theme.muted
                    size: 13
                }

                Repeater {
                    model: [
                        { picture: "💬", text: "چت بی‌نهایت، بدون شمردن پیام‌ها" },
                        { picture: "🚫", text: "بدون هیچ آگهی" },
                        { picture: "🥳", text: "همه‌ی استیکرها و پیام صوتی" },
                        { picture: "💎", text: "جایزه‌ی ماموریت‌ها و تورنومنت سه برابر" },
                        { picture: "👑", text: "تاج ویژه کنار اسمت" }
                    ]

                    RowLayout {
                        required property var modelData

                        Layout.fillWidth: true
                        spacing: 8

                        Picture { name: modelData.picture; size: 26 }
                        Label { Layout.fillWidth: true; value: modelData.text; size: 14 }
                    }
                }
            }
        }

        Button {
            objectName: "vipBuyButton"
            Layout.fillWidth: true
            text: root.chosen ? "فعالش کن، " + Kit.grouped(root.chosen.price) + " تومان" : ""
            onClicked: root.controller.ProductPurchase()
        }
    }
}
