import QtQuick
import QtQuick.Layouts
import Velqora.Chat
import Velqora.Core
import Velqora.Ui

Rectangle {
    id: root

    required property ChatCanvas controller

    readonly property Composer composer: controller.composer
    readonly property Trays trays: controller.trays
    readonly property bool hasMic: controller.privateRoom || controller.clanRoom

    implicitHeight: column.implicitHeight + 20
    color: Theme.bar

    InputBlocker {}

    ColumnLayout {
        id: column

        x: Theme.gap
        y: 10
        width: parent.width - 2 * Theme.gap
        spacing: 8

        RowLayout {
            objectName: "panelReply"
            visible: root.composer.replying
            spacing: 8

            Icon { name: "reply"; color: Theme.gold.top }

            Quote {
                Layout.fillWidth: true
                name: root.composer.replyName
                message: root.composer.replyText
                accent: Theme.gold.top
                ink: Theme.text
            }

            IconButton {
                objectName: "dropReplyButton"
                text: "لغو پاسخ"
                icon: "close"
                size: 34
                onClicked: root.composer.dropReply()
            }
        }

        ComposerTools {
            visible: field.active || root.composer.massageInput.text !== ""
            composer: root.composer
        }

        RowLayout {
            spacing: 8

            TextField {
                id: field

                objectName: "massageInput"
                Layout.fillWidth: true
                entry: root.composer.massageInput
                placeholder: "پیامت رو بنویس..."
                radius: 24
                size: 15
                leadingSpace: 32
                trailingSpace: inside.width - 8

                Pressable {
                    objectName: "BtnEmoji"
                    anchors.left: parent.left
                    anchors.bottom: parent.bottom
                    width: 46
                    height: 48
                    text: "ایموجی"
                    onClicked: root.trays.clickbtnEmoji()

                    Picture { anchors.centerIn: parent; name: root.trays.emojiOpen ? "🤩" : "😊"; size: 28 }
                }

                Row {
                    id: inside

                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.margins: 2

                    IconButton {
                        objectName: "stickerButton"
                        text: "استیکر"
                        icon: "sticky_note_2"
                        color: "transparent"
                        iconColor: root.trays.stickersOpen ? Theme.gold.top : Theme.muted
                        onClicked: root.trays.clickbtnSticker()
                    }

                    MicButton { visible: root.hasMic; voice: root.controller.voice }
                }
            }

            SendButton { Layout.alignment: Qt.AlignBottom; composer: root.composer }
        }
    }
}
