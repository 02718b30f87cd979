import QtQuick
import Velqora.Ui

// A passing message above the board. Its children stand before the text.
Candy {
    id: root

    property alias heading: headingLabel.value
    property alias emblem: place.data

    implicitHeight: Math.max(68, lines.implicitHeight + 22)
    onVisibleChanged: if (visible) arrival.restart()

    Punch { id: arrival; item: root; peak: 1.05; length: 500 }

    Item {
        id: place

        anchors.left: parent.left
        anchors.leftMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        width: 48
        height: 48
    }

    Column {
        id: lines

        anchors.left: place.right
        anchors.right: parent.right
        anchors.margins: 10
        anchors.verticalCenter: parent.verticalCenter
        spacing: -3

        Title { id: headingLabel; width: parent.width; size: 17; color: root.tone.text }
        Paragraph { width: parent.width; value: root.text; color: root.tone.text; size: 14; latinDigits: true }
    }
}
