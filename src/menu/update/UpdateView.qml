import QtQuick
import QtQuick.Layouts
import Velqora.Menu
import Velqora.Platform
import Velqora.Ui

View {
    id: root

    required property UpdateManager controller
    readonly property var news: controller.news

    anchors.fill: parent

    Panel {
        objectName: "panelUpdate"
        open: root.open && root.controller.offersUpdate
        title: "نسخه‌ی جدید رسید!"
        picture: "🚀"
        closable: false
        // Otherwise the back key puts the offer off, as «بعداً» does.
        backHint: root.controller.forced ? "برای ادامه، دکمه‌ی «به‌روزرسانی» را بزنید." : ""

        Paragraph {
            value: root.controller.forced ? "برای ادامه‌ی بازی باید نسخه‌ی جدید رو نصب کنی."
                                          : "به‌روز کن تا از تازه‌ها جا نمونی."
            centered: true
        }

        Card {
            Layout.fillWidth: true
            implicitHeight: Math.min(changes.implicitHeight + 28, 280)
            visible: root.controller.changes !== ""

            ScrollColumn {
                id: changes

                anchors.fill: parent
                anchors.margins: 14

                Paragraph { objectName: "addText"; value: root.controller.changes; color: Theme.text }
            }
        }

        Button {
            objectName: "updateButton"
            Layout.fillWidth: true
            text: "به‌روزرسانی"
            onClicked: root.controller.onUpdateVersionButton()
        }

        Button {
            objectName: "Btn_later"
            Layout.fillWidth: true
            visible: !root.controller.forced
            text: "بعداً"
            tone: Theme.quiet
            size: 17
            onClicked: root.controller.close()
        }
    }

    Panel {
        objectName: "panelGetCoin"
        open: root.open && !root.controller.offersUpdate
        title: root.news.title
        picture: root.news.emoji
        closable: false

        ScrollColumn {
            Layout.fillWidth: true
            Layout.maximumHeight: root.height - 340
            spacing: 6

            Repeater {
                model: root.news.items

                Card {
                    id: item

                    required property var modelData

                    Layout.fillWidth: true
                    implicitHeight: Math.max(52, line.implicitHeight + 12)

                    RowLayout {
                        id: line

                        anchors.centerIn: parent
                        width: parent.width - 20
                        spacing: 10

                        Picture { name: item.modelData.emoji ?? item.modelData.drawing; size: 36 }
                        Paragraph { value: item.modelData.text; size: 13; color: Theme.text }
                    }
                }
            }
        }

        Paragraph { value: root.news.reward; color: Theme.gold.top; bold: true; centered: true }

        Button {
            objectName: "getCoinButton"
            Layout.fillWidth: true
            text: root.news.button
            picture: Theme.coin
            onClicked: root.controller.getCoin()
        }
    }
}
