import QtQuick
import QtQuick.Layouts
import Velqora.Tournaments
import Velqora.Ui

Page {
    id: root

    required property InventoryPanel controller

    title: "انبار بطری"
    onBack: controller.close()

    actions: IconButton {
        objectName: "leaderboardButton"
        text: "پرترین انبارها"
        icon: "leaderboard"
        onClicked: root.controller.openLeaderboard()
    }

    ScrollColumn {
        anchors.fill: parent

        Card {
            Layout.fillWidth: true
            implicitHeight: 84

            RowLayout {
                anchors.fill: parent
                anchors.margins: 12
                spacing: Theme.gap

                Picture { name: "🎒"; size: 54 }
                Paragraph { value: "بطری‌های کمیاب هر مرحله‌ای که ثبت کنی میان اینجا."; size: 13 }

                ColumnLayout {
                    spacing: -8

                    Title {
                        objectName: "txt_all_bottle"
                        Layout.alignment: Qt.AlignHCenter
                        // Ten digits fit at a smaller size, beside room for the note.
                        Layout.maximumWidth: 140
                        value: Kit.grouped(root.controller.total)
                        size: 28
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 16
                        color: Theme.gold.top
                    }

                    Label { Layout.alignment: Qt.AlignHCenter; value: "همه بطری‌ها"; size: 12; color: Theme.muted }
                }
            }
        }

        GridLayout {
            columns: 2
            rowSpacing: 10
            columnSpacing: 10

            Repeater {
                model: root.controller.bottles

                Card {
                    id: shelf

                    required property int bottleId
                    required property string picture
                    required property int count

                    objectName: "bottle" + bottleId
                    Layout.fillWidth: true
                    implicitHeight: 118

                    Rectangle {
                        anchors.left: parent.left
                        anchors.leftMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        width: 66
                        height: 102
                        radius: 14
                        color: Theme.accent(shelf.bottleId).lip

                        Picture { anchors.centerIn: parent; name: shelf.picture; size: 92 }
                    }

                    ColumnLayout {
                        anchors.right: parent.right
                        anchors.rightMargin: 10
                        anchors.verticalCenter: parent.verticalCenter
                        width: 80
                        spacing: 2

                        Title {
                            objectName: "count"
                            Layout.fillWidth: true
                            // Reaches beside the bottle, so that ten digits fit.
                            Layout.leftMargin: -4
                            value: Kit.grouped(shelf.count)
                            size: 26
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: 12
                            color: shelf.count > 0 ? Theme.text : Theme.faint
                            centered: true
                        }

                        Button {
                            objectName: "sellButton"
                            Layout.fillWidth: true
                            implicitHeight: Theme.touchTarget
                            text: "فروش"
                            tone: shelf.count > 0 ? Theme.green : Theme.quiet
                            size: 16
                            onClicked: root.controller.openSaleinventory(shelf.bottleId)
                        }
                    }
                }
            }
        }
    }
}
