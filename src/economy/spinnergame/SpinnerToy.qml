import QtQuick
import Velqora.Ui

// A three-armed spinner in candy colours.
Item {
    id: root

    implicitHeight: width

    Repeater {
        model: 3

        Item {
            required property int index

            anchors.fill: parent
            rotation: index * 120

            Rectangle {
                x: root.width / 2 - width / 2
                y: root.height * 0.06
                width: root.width * 0.3
                height: root.height * 0.46
                radius: width / 2
                color: Theme.bar
                border.color: "#33ffffff"
                border.width: 2
            }

            Rectangle {
                x: root.width / 2 - width / 2
                y: root.height * 0.06
                width: root.width * 0.3
                height: width
                radius: width / 2
                gradient: Gradient {
                    GradientStop { position: 0; color: [Theme.pink, Theme.blue, Theme.green][index].top }
                    GradientStop { position: 1; color: [Theme.pink, Theme.blue, Theme.green][index].bottom }
                }

                Rectangle {
                    anchors.centerIn: parent
                    width: parent.width * 0.42
                    height: width
                    radius: width / 2
                    color: "#55150b38"
                }
            }
        }
    }

    Rectangle {
        anchors.centerIn: parent
        width: root.width * 0.26
        height: width
        radius: width / 2
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.gold.top }
            GradientStop { position: 1; color: Theme.gold.bottom }
        }
        border.color: "#b06f0c"
        border.width: 4
    }
}
