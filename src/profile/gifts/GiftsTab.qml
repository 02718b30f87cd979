import QtQuick
import Velqora.Profile
import Velqora.Ui

Item {
    id: root

    required property ReceivedGifts gifts

    StateList {
        objectName: "ContentScrollGift"
        anchors.fill: parent
        rows: root.gifts.rows
        emptyPicture: "🎁"
        emptyText: "هنوز هدیه‌ای نرسیده. کد دعوتت رو به دوستات بده!"
        delegate: GiftItem { onClaimed: root.gifts.reciceGift(index) }
    }

    Burst { id: confetti; x: root.width / 2; y: root.height / 4 }

    Connections {
        target: root.gifts
        function onClaimed() {
            confetti.play()
            Kit.soundRequested("reward")
        }
    }
}
