import QtQuick
import Velqora.Menu
import Velqora.Ui

// The maker's other games, drifting past until the player first touches the screen.
ListView {
    id: root

    required property MoreGamePupUp strip
    // From the start of the strip to its end, as the auto-scroll drives it.
    property real autoScroll

    implicitHeight: 104
    orientation: ListView.Horizontal
    spacing: 10
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    model: strip.games
    visible: count > 0

    // It waits while the screen is away, and stops for good at the first touch.
    NumberAnimation on autoScroll {
        running: root.strip.isAutoScroll
        paused: running && !root.visible
        from: 0
        to: 1
        duration: 10000
    }

    onAutoScrollChanged: {
        if (strip.isAutoScroll && contentWidth > width)
            contentX = originX + (contentWidth - width) * (effectiveLayoutDirection === Qt.RightToLeft ? 1 - autoScroll : autoScroll)
    }

    delegate: Pressable {
        id: entry

        required property int index
        required property var modelData

        objectName: "moreGame" + index
        width: 92
        height: root.height
        text: modelData.GameName
        onClicked: root.strip.OnGameClick(index)

        SequentialAnimation on scale {
            running: entry.visible
            loops: Animation.Infinite
            NumberAnimation { to: 1.05; duration: 800 }
            NumberAnimation { to: 1; duration: 800 }
        }

        Card { anchors.fill: parent }

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 12
            name: entry.modelData.emoji
            size: 46
        }

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height - height - 10
            width: parent.width - 8
            value: entry.modelData.GameName
            size: 12
            bold: true
            centered: true
        }
    }
}
