import QtQuick
import QtQuick.Layouts
import Velqora.Core
import Velqora.Menu
import Velqora.Ui

Card {
    id: root

    required property AccountLink account
    readonly property bool linked: account.email !== ""

    implicitHeight: column.implicitHeight + 28
    radius: Theme.largeRadius

    ColumnLayout {
        id: column

        anchors.centerIn: parent
        width: parent.width - 28
        spacing: Theme.gap

        RowLayout {
            spacing: Theme.gap

            Avatar { avatar: Player.avatar; photo: Player.photo; size: 56; ring: Theme.gold.top }

            ColumnLayout {
                spacing: 0

                Title { Layout.fillWidth: true; value: Player.name; isName: true; size: 20 }

                Label {
                    objectName: "email"
                    Layout.fillWidth: true
                    value: root.account.email || "ایمیلی به حساب شما وصل نیست!"
                    size: 13
                    color: root.linked ? Theme.positive : Theme.muted
                    latinDigits: true
                }
            }

            Button {
                objectName: "btn_signout"
                visible: root.linked
                text: "خروج"
                tone: Theme.quiet
                size: 15
                onClicked: root.account.onSignOutButton()
            }
        }

        Button {
            objectName: "btn_login"
            Layout.fillWidth: true
            visible: !root.linked
            text: root.account.reward > 0 ? "اتصال ایمیل و دریافت " + root.account.reward : "اتصال ایمیل"
            picture: root.account.reward > 0 ? Theme.coin : ""
            size: 19
            onClicked: root.account.onLoginButton()
        }

        RowLayout {
            spacing: Theme.gap

            Tile {
                objectName: "backupButton"
                Layout.fillWidth: true
                implicitWidth: 100
                implicitHeight: 128
                text: "پشتیبان‌گیری"
                note: "ذخیره روی ایمیلت"
                picture: "☁️"
                tone: Theme.blue
                onClicked: root.account.onBackupButton()
            }

            Tile {
                objectName: "restoreButton"
                Layout.fillWidth: true
                implicitWidth: 100
                implicitHeight: 128
                text: "بازیابی"
                note: "برگردوندن بازی قبلی"
                picture: "📲"
                tone: Theme.green
                onClicked: root.account.onRestoreButton()
            }
        }
    }
}
