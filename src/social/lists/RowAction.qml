import QtQuick
import Velqora.Ui

// A small candy button with a symbol, at the end of a row.
Candy {
    id: root

    property alias icon: symbol.name

    implicitWidth: Theme.touchTarget
    implicitHeight: Theme.touchTarget + 3
    radius: 14

    Icon { id: symbol; anchors.centerIn: parent; color: root.tone.text }
}
