import QtQuick
import Velqora.Ui

// A strip of all built-in avatars. Avatar i is named "<objectName><i>".
ListView {
    id: root

    property int current: 0
    property real size: 54

    signal chosen(int index)

    implicitHeight: size + 10
    orientation: ListView.Horizontal
    spacing: 8
    clip: true
    model: Kit.avatarCount()
    delegate: Pressable {
        id: cell

        required property int index
        readonly property bool selected: index === root.current

        objectName: root.objectName + index
        text: "آواتار " + (index + 1)
        width: root.size
        height: root.height
        onClicked: root.chosen(index)

        Avatar {
            anchors.centerIn: parent
            avatar: cell.index
            size: root.size
            ring: cell.selected ? Theme.gold.top : Theme.outline
            scale: cell.selected ? 1 : 0.86

            Behavior on scale { NumberAnimation { duration: 200; easing.type: Easing.OutBack } }
        }
    }
}
