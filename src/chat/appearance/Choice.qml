import QtQuick
import QtQuick.Layouts
import Velqora.Ui

// One of a row of options. Its children show it, under the tick of the chosen one.
Pressable {
    id: root

    default property alias content: face.data
    required property int index
    required property var modelData
    property bool ticked

    Layout.fillWidth: true
    implicitHeight: 66

    Field { anchors.fill: parent; radius: 10; active: root.ticked }
    Item { id: face; anchors.fill: parent; anchors.margins: 4 }

    Rectangle {
        anchors.left: parent.left
        visible: root.ticked
        width: 20
        height: 20
        radius: 10
        color: Theme.gold.top

        Icon { anchors.centerIn: parent; name: "check"; size: 15; color: Theme.gold.text }
    }
}
