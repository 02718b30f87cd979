import QtQuick
import Velqora.Ui

// Shows `checked`; whoever owns the value flips it on `clicked`.
Pressable {
    id: root

    property bool checked

    implicitWidth: 54
    implicitHeight: 32
    Accessible.role: Accessible.CheckBox
    Accessible.checked: checked

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: root.checked ? Theme.green.bottom : Theme.well
        border.color: Theme.outline

        Behavior on color { ColorAnimation { duration: 140 } }
    }

    Rectangle {
        x: root.checked ? 4 : root.width - width - 4
        y: 4
        width: root.height - 8
        height: width
        radius: width / 2
        color: root.checked ? Theme.text : Theme.muted

        Behavior on x { NumberAnimation { duration: 140; easing.type: Easing.OutCubic } }
    }
}
