import QtQuick
import QtQuick.Layouts
import Velqora.Core
import Velqora.Economy
import Velqora.Ui

ScrollColumn {
    id: root

    required property StoreManager controller

    spacing: 10

    Card {
        Layout.fillWidth: true
        implicitHeight: 96

        RowLayout {
            anchors.fill: parent
            anchors.margins: 12
            spacing: 12

            Picture { objectName: "currentBottle"; name: Kit.bottle(Player.bottle); size: 72 }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0

                Title { value: "بطری تو"; size: 19 }
                Label {
                    Layout.fillWidth: true
                    value: "بطری جدید رو انتخاب کن تا تو بازی بچرخه. هر بار عوضش کنی، قیمتش رو می‌دی."
                    color: Theme.muted
                    size: 12
                    wrapMode: Text.Wrap
                }
            }
        }
    }

    GridLayout {
        Layout.fillWidth: true
        columns: 3
        rowSpacing: 10
        columnSpacing: 10

        Repeater {
            model: root.controller.bottles

            Candy {
                id: bottle

                required property var modelData
                required property int index
                readonly property bool current: index === Player.bottle

                objectName: "bottle" + index
                Layout.fillWidth: true
                implicitHeight: 128
                text: "بطری " + (index + 1)
                tone: current ? Theme.green : Theme.quiet

                Picture {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 8
                    name: Kit.bottle(bottle.index)
                    size: 72
                    opacity: bottle.modelData.locked ? 0.45 : 1
                }

                Picture {
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.margins: 6
                    visible: bottle.current || bottle.modelData.locked
                    name: bottle.current ? "✅" : "🔒"
                    size: 24
                }

                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 86
                    spacing: 4

                    Label {
                        value: bottle.modelData.locked ? "سطح ۵"
                                                       : bottle.modelData.price === 0 ? "رایگان" : bottle.modelData.price
                        bold: true
                        size: 14
                    }
                    Picture {
                        visible: !bottle.modelData.locked && bottle.modelData.price > 0
                        name: Theme.coin
                        size: 20
                    }
                }

                onClicked: root.controller.clickBottle(index)
            }
        }
    }
}
