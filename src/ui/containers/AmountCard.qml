import QtQuick
import QtQuick.Layouts
import Velqora.Ui

// A picture over an amount, one side of a trade. The amount may reach ten digits, which fit at a smaller size.
Card {
    property alias picture: symbol.name
    property alias value: number.value
    property alias caption: note.value

    Layout.fillWidth: true
    implicitHeight: note.value ? 122 : 108

    Picture { id: symbol; anchors.horizontalCenter: parent.horizontalCenter; y: 10; size: 52 }
    Title {
        id: number

        objectName: "value"
        x: 6
        y: 62
        width: parent.width - 12
        size: 26
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 16
        centered: true
    }
    Label { id: note; y: 94; width: parent.width; visible: value !== ""; size: 12; color: Theme.muted; centered: true }
}
