import QtQuick
import QtQuick.Layouts
import Velqora.Core
import Velqora.Economy
import Velqora.Ui

Page {
    id: root

    required property CodeGame controller
    readonly property var markColors: ["#f4efff", Theme.green.bottom, "#f2b705", Theme.pink.bottom]

    title: "رمز پنج رقمی"
    onBack: controller.closePanel5game()
    actions: BalancePill { text: "سکه"; amount: Player.coins; enabled: false }

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        Card {
            Layout.fillWidth: true
            Layout.preferredHeight: board.implicitHeight + 24

            GridLayout {
                id: board

                anchors.centerIn: parent
                columns: 6
                rowSpacing: 8
                columnSpacing: 8
                // Codes read left to right.
                LayoutMirroring.enabled: false
                LayoutMirroring.childrenInherit: true

                Repeater {
                    model: 5

                    Item {
                        id: line

                        required property int index
                        readonly property int number: index + 1

                        Layout.row: index
                        Layout.column: 5
                        Layout.preferredWidth: 30
                        Layout.preferredHeight: 50

                        Picture {
                            anchors.centerIn: parent
                            visible: line.number === 5
                            name: Theme.coin
                            size: 24
                            opacity: root.controller.paidRow ? 1 : 0.35
                        }

                        Rectangle {
                            anchors.centerIn: parent
                            visible: line.number === root.controller.row && line.number < 5 && !root.controller.over
                            width: 10
                            height: 10
                            radius: 5
                            color: Theme.gold.top
                        }
                    }
                }

                Repeater {
                    model: root.controller.cells

                    Rectangle {
                        required property int index
                        required property var modelData
                        readonly property int row: Math.floor(index / 5)

                        objectName: "cell" + row + "_" + index % 5
                        Layout.row: row
                        Layout.column: index % 5
                        Layout.preferredWidth: 50
                        Layout.preferredHeight: 50
                        radius: 14
                        color: root.markColors[modelData.mark]
                        border.color: row + 1 === root.controller.row && !root.controller.over ? Theme.gold.top : "transparent"
                        border.width: 3

                        Behavior on color { ColorAnimation { duration: 250 } }

                        Title {
                            anchors.centerIn: parent
                            value: parent.modelData.digit >= 0 ? String(parent.modelData.digit) : ""
                            size: 28
                            color: parent.modelData.mark === 0 ? Theme.ink : "white"
                        }
                    }
                }
            }
        }

        ColumnLayout {
            objectName: "panelHelp"
            Layout.fillWidth: true
            visible: root.controller.helpShown
            spacing: 8

            Paragraph {
                Layout.fillWidth: true
                value: "یه رمز پنج رقمی با رقم‌های متفاوت قایم شده. هر بار پنج رقم بزن:\n🟩 رقم درست سر جای درست\n🟨 رقم هست ولی جاش فرق داره\n🟥 این رقم تو رمز نیست"
                        + (root.controller.paidRow ? "\nحدس آخر " + root.controller.rowPrice + " سکه خرج داره." : "")
            }

            Button {
                objectName: "guessButton"
                Layout.fillWidth: true
                text: root.controller.paidRow ? "حدس آخر" : "حدس " + ["اول", "دوم", "سوم", "چهارم", "پنجم"][root.controller.row - 1]
                picture: root.controller.paidRow ? Theme.coin : ""
                onClicked: root.controller.openpanelnum()
            }
        }

        GridLayout {
            objectName: "panelNumber"
            Layout.fillWidth: true
            visible: root.controller.keypadShown
            columns: 5
            rowSpacing: 8
            columnSpacing: 8
            LayoutMirroring.enabled: false
            LayoutMirroring.childrenInherit: true

            Repeater {
                model: [1, 2, 3, 4, 5, 6, 7, 8, 9, 0]

                Button {
                    required property int modelData

                    objectName: "digit" + modelData
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    text: String(modelData)
                    tone: Theme.violet
                    size: 26
                    silent: true
                    onClicked: root.controller.clicknumber(modelData)
                }
            }

            Button {
                objectName: "clearButton"
                Layout.fillWidth: true
                Layout.preferredWidth: 2
                Layout.columnSpan: 2
                text: "پاک کن"
                tone: Theme.quiet
                size: 18
                onClicked: root.controller.ClearText()
            }

            Button {
                objectName: "deleteButton"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: "⌫"
                tone: Theme.quiet
                onClicked: root.controller.RemoveLastCharacter()
            }

            Button {
                objectName: "btnsubmit"
                Layout.fillWidth: true
                Layout.preferredWidth: 2
                Layout.columnSpan: 2
                enabled: root.controller.submittable
                text: "ثبت"
                picture: root.controller.paidRow ? Theme.coin : ""
                size: 20
                onClicked: root.controller.check5number()
            }
        }

        Item { Layout.fillHeight: true }
    }
}
