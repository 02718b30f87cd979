import QtQuick
import QtQuick.Layouts
import Velqora.Ui

// A small door: a picture over a caption. It shares its row evenly with the others.
Pressable {
    id: root

    property alias picture: symbol.name
    // Shown in place of the caption.
    property string countdown
    // Something waits behind it.
    property bool alarm: false

    Layout.fillWidth: true
    Layout.preferredWidth: 1
    implicitHeight: 84

    Card { anchors.fill: parent }

    Picture {
        id: symbol

        anchors.horizontalCenter: parent.horizontalCenter
        y: 9
        size: 44

        Wiggle { item: symbol; running: root.alarm && symbol.visible; interval: 2600 }
    }

    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height - height - 7
        width: root.width - 4
        value: root.countdown || root.text
        size: 12
        color: root.countdown ? Theme.gold.top : Theme.text
        bold: true
        centered: true
    }

    Rectangle {
        objectName: "alarm"
        anchors.right: parent.right
        y: -3
        width: 16
        height: width
        visible: root.alarm
        radius: width / 2
        color: Theme.pink.bottom
        border.color: Theme.text
        border.width: 2
    }
}
