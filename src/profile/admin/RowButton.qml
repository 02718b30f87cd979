import QtQuick
import Velqora.Ui

// A small candy button with a symbol, at the end of a console row.
Candy {
    id: root

    property alias icon: symbol.name

    implicitWidth: Theme.touchTarget
    implicitHeight: Theme.touchTarget + 3
    radius: 14
    Accessible.name: text

    Icon { id: symbol; anchors.centerIn: parent; anchors.verticalCenterOffset: -2; color: root.tone.text }
}
