import QtQuick
import QtQuick.Layouts
import Velqora.Core
import Velqora.Menu
import Velqora.Ui

Page {
    id: root

    required property SettingCanvas controller

    title: "تنظیمات"
    onBack: controller.onBackButton()

    overlay: Panel {
        objectName: "Panel_login"
        open: root.controller.account.asksToOverwrite
        title: "این ایمیل پشتیبان داره!"
        picture: "⚠️"
        closable: false
        backHint: "یکی از دو دکمه‌ی «جایگزین کن» یا «بی‌خیال» را بزنید."

        Paragraph {
            value: "بازی یه گوشی دیگه روی این ایمیل ذخیره شده. اگه جایگزینش کنی، دیگه نمی‌تونی اون رو بازیابی کنی."
            centered: true
        }

        Button {
            objectName: "overwriteButton"
            Layout.fillWidth: true
            text: "جایگزین کن"
            tone: Theme.pink
            onClicked: root.controller.account.onNewBackup()
        }

        Button {
            objectName: "cancelButton"
            Layout.fillWidth: true
            text: "بی‌خیال"
            tone: Theme.quiet
            size: 17
            onClicked: root.controller.account.clickCancle()
        }
    }

    ScrollColumn {
        anchors.fill: parent
        anchors.bottomMargin: imprint.height + Theme.gap

        SoundSwitch {
            objectName: "musicMark"
            text: "موسیقی"
            picture: "🎸"
            checked: root.controller.music
            onToggled: root.controller.onMusicButton()
        }

        SoundSwitch {
            objectName: "soundEffectMark"
            text: "صداهای بازی"
            picture: checked ? "🔔" : "🔕"
            checked: root.controller.soundEffects
            onToggled: root.controller.onSoundEffectButton()
        }

        AccountCard { Layout.fillWidth: true; account: root.controller.account }

        ColumnLayout {
            objectName: "moreGames"
            visible: root.controller.hasDeveloperPage
            spacing: Theme.gap

            MoreGamesStrip {
                objectName: "moreGameScrollView"
                Layout.fillWidth: true
                strip: root.controller.moreGames
            }

            Button {
                objectName: "moreGamesButton"
                Layout.fillWidth: true
                text: "بازی‌های دیگه‌ی ما"
                picture: "🎲"
                tone: Theme.violet
                size: 19
                onClicked: root.controller.onMoreGamesButton()
            }
        }
    }

    // It looks like a plain imprint, and holds the two ways into the console.
    ColumnLayout {
        id: imprint

        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 0

        Picture {
            Layout.alignment: Qt.AlignHCenter
            name: "icon"
            size: 48

            MouseArea { objectName: "adminButton"; anchors.fill: parent; onClicked: root.controller.onAdminButton() }
        }

        Label {
            Layout.topMargin: 6
            value: "ولکورا، نسخه‌ی " + root.controller.version + "  |  شناسه‌ی تو: " + Player.profileId
            size: 12
            color: Theme.faint

            MouseArea { objectName: "hiddenButton"; anchors.fill: parent; onClicked: root.controller.onHiddenButton() }
        }
    }
}
