import QtQuick
import QtQuick.Layouts
import Velqora.Chat
import Velqora.Ui

ColumnLayout {
    id: root

    required property Trays trays

    spacing: 6

    RowLayout {
        spacing: 8

        Title { Layout.fillWidth: true; value: "بزن تا همه ببینن!"; size: 18 }

        Chip {
            objectName: "txt_time"
            visible: root.trays.emojiCooldown.running
            value: root.trays.emojiCooldown.seconds
            size: 16
        }

        IconButton {
            objectName: "muteEmojiButton"
            text: "دریافت ایموجی"
            icon: root.trays.emojiMuted ? "notifications_off" : "notifications_active"
            iconColor: root.trays.emojiMuted ? Theme.negative : Theme.text
            size: 36
            onClicked: root.trays.btnMuteEmoji()
        }
    }

    Grid {
        Layout.fillWidth: true
        columns: 8
        opacity: root.trays.emojiCooldown.running ? 0.45 : 1

        Repeater {
            model: root.trays.emoji

            Pressable {
                id: cell

                required property int index
                required property string modelData

                objectName: "reaction" + index
                text: modelData
                width: root.width / 8
                height: 50
                pressedScale: 0.8
                onClicked: root.trays.clickEmoji(index)

                Picture { anchors.centerIn: parent; name: cell.modelData; size: 38 }
            }
        }
    }
}
