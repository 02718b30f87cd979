import QtQuick
import Velqora.Ui

// A disc that holds its children, with a number under it.
Rectangle {
    property alias value: number.value

    anchors.margins: 32
    y: 46
    width: 64
    height: 64
    radius: width / 2
    color: Theme.outline

    Title {
        id: number

        objectName: "number"
        anchors.top: parent.bottom
        anchors.topMargin: 2
        anchors.horizontalCenter: parent.horizontalCenter
        // Wider than the disc, yet clear of the card's edge, so that ten digits stay legible.
        width: 104
        size: 19
        centered: true
        fontSizeMode: Text.HorizontalFit
    }
}
