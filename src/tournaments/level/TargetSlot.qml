import QtQuick
import Velqora.Ui

// A bottle that the level asks for, and how many of it were made.
Card {
    id: root

    required property int index
    required property int bottleId
    required property string picture
    required property int count
    required property int wanted
    readonly property bool met: count >= wanted

    objectName: "target" + index
    width: 106
    height: 76
    color: met ? "#4010a06e" : Theme.card
    border.color: met ? Theme.green.top : Theme.outline
    border.width: 2
    onCountChanged: punch.restart()

    Punch { id: punch; item: root; peak: 1.12 }

    Picture { x: parent.width - width + 4; anchors.verticalCenter: parent.verticalCenter; name: root.picture; size: 62 }
    Chip { x: parent.width - width + 4; y: -6; value: root.bottleId }

    Title {
        x: 8
        anchors.verticalCenter: parent.verticalCenter
        width: 50
        visible: !root.met
        value: root.count + "/" + root.wanted
        size: 24
        centered: true
    }

    Icon {
        x: 14
        anchors.verticalCenter: parent.verticalCenter
        visible: root.met
        name: "check_circle"
        size: 38
        color: Theme.positive
    }
}
