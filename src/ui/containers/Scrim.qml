import QtQuick
import Velqora.Ui

// Dims and blocks what lies below.
Rectangle {
    id: root

    signal tapped

    anchors.fill: parent
    color: Theme.dim

    InputBlocker { onClicked: root.tapped() }
}
