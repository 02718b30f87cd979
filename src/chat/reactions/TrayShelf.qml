import QtQuick
import Velqora.Chat
import Velqora.Platform
import Velqora.Ui

// The sticker and emoji trays, which slide in from the side.
Item {
    id: root

    required property Trays trays

    // How much of the bottom they cover.
    property real raised: trays.stickersOpen ? stickers.height : trays.emojiOpen ? emoji.height : 0

    Behavior on raised { NumberAnimation { duration: 200 } }

    // Closed by the back key, as the keyboard is.
    BackCatcher { active: root.trays.stickersOpen || root.trays.emojiOpen; onCaught: root.trays.ClosePanelEmoji() }

    component Tray: Rectangle {
        id: tray

        property bool open
        property alias sourceComponent: content.sourceComponent

        anchors.bottom: parent.bottom
        x: open ? 0 : width
        width: parent.width
        visible: x < width
        color: Theme.skyMiddle
        onOpenChanged: content.active = true

        Behavior on x { enabled: tray.width > 0 && content.active; NumberAnimation { duration: 200 } }

        InputBlocker {}
        Rectangle { width: parent.width; height: 2; color: Theme.violet.bottom }
        Loader { id: content; anchors.fill: parent; anchors.margins: Theme.gap; active: false }
    }

    Tray {
        id: stickers

        objectName: "panelSticker"
        height: 292
        open: root.trays.stickersOpen
        sourceComponent: StickerTray { trays: root.trays }
    }

    Tray {
        id: emoji

        objectName: "panelEmoji"
        height: 166
        open: root.trays.emojiOpen
        sourceComponent: EmojiTray { trays: root.trays }
    }
}
