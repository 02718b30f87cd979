import QtQuick
import Velqora.Ui

// One bottle on the board.
Item {
    id: root

    required property int bottleId
    required property string picture
    required property int cell
    required property bool absorbed
    // The collectible bottles take the colours again, within a golden frame.
    readonly property var commonTones:
        [Theme.blue, Theme.green, Theme.orange, Theme.violet, Theme.pink, Theme.quiet, Theme.gold]
    readonly property bool rare: bottleId > commonTones.length
    readonly property Tone tone: rare ? Theme.accent(bottleId) : commonTones[bottleId - 1]

    objectName: absorbed ? "" : "tile" + cell
    z: absorbed ? 0 : 1
    onBottleIdChanged: grown.restart()
    onAbsorbedChanged: if (absorbed) vanish.start()

    Behavior on x { NumberAnimation { duration: 120; easing.type: Easing.OutCubic } }
    Behavior on y { NumberAnimation { duration: 120; easing.type: Easing.OutCubic } }
    NumberAnimation on scale { from: 0.2; to: 1; duration: 200; easing.type: Easing.OutBack }

    Punch { id: grown; item: face; peak: 1.18; length: 280 }

    SequentialAnimation {
        id: vanish

        PauseAnimation { duration: 120 }
        NumberAnimation { target: face; property: "scale"; to: 1.07; duration: 50; easing.type: Easing.OutQuad }
        NumberAnimation { target: face; property: "scale"; to: 1; duration: 50; easing.type: Easing.InQuad }
    }

    Rectangle {
        id: face

        anchors.fill: parent
        radius: 16
        color: root.tone.lip

        Rectangle {
            width: parent.width
            height: parent.height - 4
            radius: parent.radius
            border.color: Theme.gold.top
            border.width: root.rare ? 3 : 0
            gradient: Gradient {
                GradientStop { position: 0; color: root.tone.top }
                GradientStop { position: 1; color: root.tone.bottom }
            }

            Rectangle {
                anchors.centerIn: parent
                width: parent.width - 16
                height: width
                radius: width / 2
                color: "#4dffffff"
            }
            Picture { anchors.centerIn: parent; name: root.picture; size: parent.height; rotation: 24 }
            Title { x: 7; y: 0; value: root.bottleId; size: 16 }
        }
    }
}
