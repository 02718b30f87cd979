import QtQuick
import QtQuick.Layouts
import Velqora.Core
import Velqora.Ui

// The strip above the keys: what has been typed, with the keyboard's own buttons around it.
Item {
    id: root

    required property KeysManger controller
    property color face
    readonly property TextEntry entry: controller.textSelect
    readonly property string typed: entry ? entry.text : ""

    implicitHeight: 54
    onEntryChanged: {
        if (entry) {
            mascot.name = Kit.avatar(Math.floor(Math.random() * Kit.avatarCount()))
            greeting.restart()
        }
    }

    Punch { id: greeting; item: mascot; peak: 1.4; length: 600 }

    RowLayout {
        anchors.fill: parent
        anchors.margins: 7
        spacing: 6

        IconButton {
            objectName: "emojiButton"
            text: "شکلک‌ها"
            icon: root.controller.emojiPage ? "keyboard" : "emoji_emotions"
            color: root.face
            size: 38
            onClicked: root.controller.setEmoji()
        }

        IconButton {
            objectName: "paletteButton"
            text: "رنگ کیبورد"
            icon: "palette"
            color: root.face
            size: 38
            onClicked: root.controller.click_pallete()
        }

        Label {
            objectName: "textMain"
            Layout.fillWidth: true
            Layout.fillHeight: true
            value: root.entry && root.entry.isSecret() ? "•".repeat(root.typed.length) : root.typed.replace("\n", " ")
            color: Theme.muted
            size: 14
            elide: Text.ElideLeft
            latinDigits: true
        }

        Picture { id: mascot; visible: root.typed === ""; size: 32 }

        Button {
            objectName: "btnsend"
            Layout.preferredHeight: 40
            visible: root.typed !== ""
            text: "ثبت"
            radius: 12
            size: 16
            onClicked: root.entry.submit()
        }

        IconButton {
            objectName: "closeKeyboardButton"
            text: "بستن کیبورد"
            icon: "keyboard_hide"
            color: root.face
            size: 38
            onClicked: root.controller.btnclose()
        }
    }
}
