import QtQuick
import Velqora.Ui

// The base of everything that is tapped. It plays the click and gives way under the finger.
Item {
    id: root

    // The accessible name, and the caption where there is one.
    property string text
    property bool silent: false
    property real pressedScale: 0.95
    readonly property alias pressed: area.containsPress

    signal clicked

    function activate() {
        if (!silent)
            Kit.buttonClicked()
        clicked()
    }

    scale: pressed ? pressedScale : 1
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: activate()

    Behavior on scale { NumberAnimation { duration: 70 } }

    MouseArea {
        id: area

        anchors.centerIn: parent
        width: Math.max(root.width, Theme.touchTarget)
        height: Math.max(root.height, Theme.touchTarget)
        cursorShape: Qt.PointingHandCursor
        onClicked: root.activate()
    }
}
