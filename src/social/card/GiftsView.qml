import QtQuick
import QtQuick.Layouts
import Velqora.Core
import Velqora.Social
import Velqora.Ui

Sheet {
    id: root

    required property CardGifts controller

    title: "هدیه برای " + Kit.isolated(controller.receiverName)
    picture: "🎁"
    onDismissed: controller.close()

    RowLayout {
        Title { Layout.fillWidth: true; value: "سکه"; size: 19 }
        BalancePill { text: "موجودی سکه"; amount: Player.coins; enabled: false }
    }

    GiftAmount { sender: root.controller.coins }

    Button {
        objectName: "sendCoinButton"
        Layout.fillWidth: true
        z: 1
        text: "بفرست"
        onClicked: root.controller.sendCoin()

        Burst { id: burst; anchors.centerIn: parent }
    }

    Title { Layout.topMargin: 4; value: "اشتراک ویژه"; size: 19 }

    RowLayout {
        spacing: 8

        Repeater {
            model: ["یک ماهه", "سه ماهه", "شش ماهه"]

            Candy {
                id: plan

                required property int index
                required property string modelData

                objectName: "vipGift" + index
                Layout.fillWidth: true
                implicitHeight: 100
                text: modelData
                tone: [Theme.blue, Theme.violet, Theme.pink][index]
                onClicked: root.controller.giftVip(index)

                Picture {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 54 - size
                    name: "👑"
                    size: 36 + 6 * plan.index
                }

                Title { y: 58; width: parent.width; value: plan.text; size: 17; centered: true }
            }
        }
    }

    Connections {
        target: root.controller
        enabled: root.open
        function onSent() {
            burst.play()
            Kit.soundRequested("reward")
        }
    }
}
