import QtQuick
import Velqora.Chat
import Velqora.Ui

PinnedCard {
    id: root

    required property PinnedRows pinned

    objectName: "adminRow"
    visible: pinned.adminShown
    heading: pinned.adminGift ? "هدیه‌ی مدیر؛ بزن و بگیر!" : "پیام مدیر"
    text: pinned.adminText
    tone: pinned.adminGift ? Theme.green : Theme.blue
    silent: !pinned.adminGift
    emblem: Picture { name: root.pinned.adminGift ? "🎁" : "badges/admin"; size: 48 }
    onClicked: pinned.clickCustom()
}
