import QtQuick
import Velqora.Core
import Velqora.Ui

// A TagChip that can be tapped: the delegate for a list of TagRow.
Pressable {
    id: root

    required property int index
    required property string name
    required property color tint
    property alias icon: chip.icon

    implicitWidth: chip.implicitWidth + 6
    implicitHeight: Theme.touchTarget
    text: name

    TagChip { id: chip; anchors.centerIn: parent; name: root.name; tint: root.tint }
}
