import QtQuick
import Velqora.Ui

// A disc that holds its children, with a number under it.
Rectangle {
    property alias value: number.value

    anchors.margins: 24
    y: 46
    width: 64
    height: 64
    radius: width / 2
    color: Theme.outline

    Title {
        id: number

        anchors.top: parent.bottom
        anchors.topMargin: 2
        anchors.horizontalCenter: parent.horizontalCenter
        // Wider than the disc, within the card's margin, so that ten digits stay legible.
        width: 112
        size: 19
        centered: true
        fontSizeMode: Text.HorizontalFit
    }
}
