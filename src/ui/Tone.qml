import QtQuick

// The colours of one kind of candy.
QtObject {
    property color top
    property color bottom
    property color text: "white"
    readonly property color lip: Qt.darker(bottom, 1.5)
}
