import QtQuick
import QtQuick.Layouts
import Velqora.Menu
import Velqora.Platform
import Velqora.Ui

// Help, links and the account, in a drawer.
Item {
    id: root

    required property PlayGameCanvas home
    property bool open: false
    property real reveal: open ? 1 : 0
    readonly property var rows: [
        { name: "faqButton", text: "سوال‌های پرتکرار", picture: "🙋", door: Doors.Faq },
        { name: "infoButton", text: "معرفی بازی", picture: "🎬", door: Doors.Information },
        { name: "phoneNumberButton", text: "شماره همراه", picture: "📱", door: Doors.PhoneNumber },
        { name: "mailButton", text: "اتصال ایمیل", picture: "📧", door: Doors.MailHelp },
        { name: "telegramButton", text: "کانال تلگرام", picture: "📣", door: Doors.Channel },
        { name: "rateButton", text: "به ما امتیاز بده", picture: "⭐", door: Doors.Rating }
    ]

    objectName: "sideMenu"
    anchors.fill: parent
    visible: reveal > 0
    enabled: open

    Behavior on reveal { NumberAnimation { duration: 220; easing.type: Easing.OutCubic } }

    // Made the first time it opens, and kept.
    Loader {
        anchors.fill: parent
        active: root.open || item !== null

        sourceComponent: Item {
            Scrim { opacity: root.reveal; onTapped: root.open = false }

            BackCatcher { active: root.open; onCaught: root.open = false }

            Rectangle {
                x: (root.reveal - 1) * width - radius
                width: 290 + radius
                height: root.height
                radius: Theme.largeRadius
                color: Theme.bar

                InputBlocker {}

                ColumnLayout {
                    x: parent.radius + Theme.margin
                    y: Theme.margin
                    width: parent.width - x - Theme.margin
                    spacing: 8

                    RowLayout {
                        Layout.bottomMargin: 8
                        spacing: Theme.gap

                        Picture { name: "icon"; size: 56 }
                        Title { Layout.fillWidth: true; value: "ولکورا"; size: 28 }
                        IconButton { objectName: "closeMenuButton"; text: "بستن"; icon: "close"; onClicked: root.open = false }
                    }

                    Repeater {
                        model: root.rows

                        MenuRow {
                            required property var modelData

                            objectName: modelData.name
                            visible: modelData.door !== Doors.Rating || root.home.doors.canRate()
                            text: modelData.text
                            picture: modelData.picture
                            onClicked: {
                                root.open = false
                                root.home.doors.open(modelData.door)
                            }
                        }
                    }

                    MenuRow {
                        objectName: "cleanChatButton"
                        visible: root.home.administrator
                        text: "پاک کردن چت روم‌ها"
                        picture: "🧹"
                        onClicked: root.home.cleanchatrooms()
                    }
                }
            }
        }
    }
}
