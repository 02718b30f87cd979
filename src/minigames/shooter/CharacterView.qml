import QtQuick
import QtQuick.Layouts
import Velqora.Minigames
import Velqora.Ui

Page {
    id: root

    required property CharacterScroller controller

    title: "شخصیت‌ها"
    // The game's own click, under its own mute, in place of the app's.
    backSilent: true
    onBack: controller.BackBtn()
    actions: BalancePill { objectName: "totalCoinsTxt"; enabled: false; amount: root.controller.coins; picture: "shooter/coin" }
    background: Sky {}

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        Item { Layout.fillHeight: true }

        // The row is not mirrored: a swipe moves it with the finger.
        Item {
            id: row

            objectName: "carousel"
            Layout.fillWidth: true
            Layout.preferredHeight: 280
            LayoutMirroring.enabled: false
            LayoutMirroring.childrenInherit: true
            readonly property real unit: width / root.controller.span

            // The ground under the front character's feet, whose picture has room below them.
            Rectangle {
                anchors.centerIn: parent
                anchors.verticalCenterOffset: 7 * row.unit * 1.5 / 2 - 24
                width: 124
                height: 18
                radius: height / 2
                color: "#38000000"

                Rectangle { anchors.centerIn: parent; width: 84; height: 10; radius: 5; color: "#30000000" }
            }

            Repeater {
                model: root.controller.characters

                Picture {
                    required property real px
                    required property real size
                    required property int look
                    required property int number
                    required property real phase

                    objectName: "character" + look
                    width: 7 * row.unit * size
                    height: width
                    x: px * row.width - width / 2
                    y: row.height / 2 - height / 2 - phase * 14
                    z: phase
                    opacity: Math.max(0.35, 1 - Math.abs(px - 0.5) * 1.6)
                    name: number === 1 ? "shooter/character" + look : "shooter/character" + look + "_outline"
                }
            }

            MouseArea {
                anchors.fill: parent
                onPressed: (mouse) => root.controller.press(mouse.x)
                onPositionChanged: (mouse) => root.controller.move(mouse.x)
                onReleased: root.controller.release()
                onCanceled: root.controller.release()
            }
        }

        Title {
            objectName: "characterName"
            Layout.fillWidth: true
            value: root.controller.title
            size: 28
            centered: true
        }

        Chip {
            objectName: "characterPriceUI"
            Layout.alignment: Qt.AlignHCenter
            visible: !root.controller.free
            value: root.controller.unlocked ? "مال خودته" : Kit.grouped(root.controller.price) + " سکه"
            tone: root.controller.unlocked ? Theme.green : Theme.orange
            size: 15
        }

        Item { Layout.fillHeight: true }

        Button {
            objectName: "selectButon"
            Layout.fillWidth: true
            visible: root.controller.unlocked
            text: "همینو می‌خوام"
            size: 26
            silent: true
            onClicked: root.controller.SelectBtn()
        }

        Button {
            objectName: "unlockButton"
            Layout.fillWidth: true
            visible: !root.controller.unlocked && root.controller.affordable
            text: "بخرش"
            picture: "shooter/coin"
            tone: Theme.green
            size: 26
            silent: true
            onClicked: root.controller.UnlockBtn()
        }

        Label {
            Layout.fillWidth: true
            Layout.preferredHeight: 64
            visible: !root.controller.unlocked && !root.controller.affordable
            value: "سکه‌هات هنوز کمه؛ چند دست دیگه بازی کن و برگرد!"
            size: 15
            color: Theme.muted
            centered: true
            wrapMode: Text.Wrap
        }
    }
}
