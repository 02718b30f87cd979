import QtQuick
import QtQuick.Layouts
import Velqora.Platform
import Velqora.Ui

// Shows one of `options`, and offers the rest in a list over the screen. Option i is named "<objectName><i>".
Pressable {
    id: root

    property var options: []
    property int current: 0

    signal chosen(int index)

    function screenView(): Item {
        let item = root as Item
        while (item.parent.objectName !== "phone")
            item = item.parent
        return item
    }

    implicitWidth: 150
    implicitHeight: 48
    Accessible.role: Accessible.ComboBox
    onClicked: {
        choices.parent = screenView()
        choices.active = true
    }
    onVisibleChanged: choices.active = false

    Field {
        anchors.fill: parent

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 14
            anchors.rightMargin: 8

            Label {
                Layout.fillWidth: true
                value: root.options[root.current] ?? root.options[0] ?? ""
            }

            Icon { name: "expand_more"; color: Theme.muted }
        }
    }

    Loader {
        id: choices

        anchors.fill: parent
        z: 100
        active: false
        sourceComponent: Scrim {
            onTapped: choices.active = false

            BackCatcher { active: true; onCaught: choices.active = false }

            Rectangle {
                anchors.centerIn: parent
                width: 290
                height: Math.min(list.contentHeight + 20, 470)
                radius: Theme.largeRadius
                color: Theme.bar
                border.color: Theme.outline

                ListView {
                    id: list

                    anchors.fill: parent
                    anchors.margins: 10
                    clip: true
                    model: root.options
                    delegate: Pressable {
                        id: option

                        required property int index
                        required property string modelData

                        objectName: root.objectName + index
                        text: modelData
                        width: list.width
                        height: 46
                        onClicked: {
                            root.chosen(index)
                            choices.active = false
                        }

                        Rectangle {
                            anchors.fill: parent
                            visible: option.index === root.current
                            radius: Theme.radius
                            color: Theme.violet.bottom
                        }

                        Label { anchors.fill: parent; value: option.text; centered: true }
                    }
                    Component.onCompleted: positionViewAtIndex(root.current, ListView.Center)
                }
            }
        }
    }
}
