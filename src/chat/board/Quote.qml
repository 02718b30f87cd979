import QtQuick
import Velqora.Ui

// The message that another one answers.
Rectangle {
    id: root

    property string name
    property string message
    property color accent: Theme.violet.bottom
    property color ink: Theme.ink

    objectName: "PanelReply"
    implicitHeight: 46
    radius: 8
    color: Qt.alpha(accent, 0.14)
    clip: true

    Rectangle { anchors.left: parent.left; width: 3; height: parent.height; radius: 2; color: root.accent }
    Label { x: 10; y: 3; width: parent.width - 20; value: root.name; isName: true; size: 12; bold: true; color: root.accent }

    Label {
        x: 10
        y: 22
        width: parent.width - 20
        height: 21
        value: root.message
        size: 12
        color: root.ink
        latinDigits: true
    }
}
