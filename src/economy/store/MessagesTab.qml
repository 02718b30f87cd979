import QtQuick
import QtQuick.Layouts
import Velqora.Economy
import Velqora.Ui

ScrollColumn {
    id: root

    required property StoreManager controller

    spacing: 10

    Label {
        Layout.fillWidth: true
        value: "با سکه‌هات پیام چت بخر و هر چقدر دلت می‌خواد گپ بزن!"
        color: Theme.muted
        wrapMode: Text.Wrap
    }

    Repeater {
        model: root.controller.messagePacks

        Card {
            id: pack

            required property var modelData
            required property int index
            readonly property bool limited: index === 0
            readonly property bool soldOut: limited && root.controller.limitedPackUses >= 3

            objectName: "messagePack" + index
            Layout.fillWidth: true
            implicitHeight: 80

            RowLayout {
                anchors.fill: parent
                anchors.margins: 10
                spacing: 10

                Picture { name: ["💬", "📨", "📬", "🗯️"][pack.index]; size: 44 }

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2

                    Title { value: pack.modelData.messages + " پیام"; size: 19 }

                    Row {
                        visible: pack.limited
                        spacing: 6

                        Label { value: "فقط ۳ بار:"; color: Theme.muted; size: 12 }
                        Repeater {
                            model: 3

                            Rectangle {
                                required property int index

                                anchors.verticalCenter: parent.verticalCenter
                                width: 12
                                height: 12
                                radius: 6
                                color: index < root.controller.limitedPackUses ? Theme.green.top : "#808080"
                            }
                        }
                    }
                }

                Button {
                    objectName: "buyButton"
                    visible: !pack.soldOut
                    text: pack.modelData.price
                    picture: Theme.coin
                    size: 17
                    tone: Theme.green
                    Accessible.name: "خرید " + pack.modelData.messages + " پیام"
                    onClicked: root.controller.clickMassege(pack.index)
                }

                Label { visible: pack.soldOut; value: "تموم شد"; color: Theme.muted }
            }
        }
    }
}
