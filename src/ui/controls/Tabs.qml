import QtQuick
import Velqora.Ui

// The first tab is on the right. Tab i is named "<objectName><i>".
Rectangle {
    id: root

    property var titles: []
    property int current: 0

    signal chosen(int index)

    implicitHeight: 48
    radius: Theme.radius
    color: Theme.well

    Row {
        anchors.fill: parent
        anchors.margins: 4

        Repeater {
            model: root.titles

            Pressable {
                id: tab

                required property int index
                required property string modelData
                readonly property bool selected: index === root.current

                objectName: root.objectName + index
                text: modelData
                width: (root.width - 8) / root.titles.length
                height: root.height - 8
                Accessible.role: Accessible.PageTab
                onClicked: root.chosen(index)

                Rectangle {
                    anchors.fill: parent
                    radius: Theme.radius - 4
                    opacity: tab.selected ? 1 : 0
                    color: Theme.violet.bottom

                    Behavior on opacity { NumberAnimation { duration: 140 } }
                }

                Title {
                    anchors.fill: parent
                    anchors.topMargin: 2
                    value: tab.text
                    size: 17
                    color: tab.selected ? Theme.text : Theme.muted
                    centered: true
                }
            }
        }
    }
}
