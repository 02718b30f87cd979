import QtQuick
import Velqora.Ui

// A player's face and name, upright in the middle of their piece.
Column {
    id: root

    required property int index
    required property string name
    required property int avatar
    required property real pieceAngle
    readonly property real radians: index * pieceAngle * Math.PI / 180
    readonly property real distance: parent ? parent.width * 0.355 : 0
    readonly property bool narrow: pieceAngle < 60

    function celebrate() {
        punch.restart()
    }

    objectName: "piece" + index
    x: parent ? (parent.width - width) / 2 + distance * Math.sin(radians) : 0
    y: parent ? (parent.height - height) / 2 - distance * Math.cos(radians) : 0
    z: punch.running ? 1 : 0
    width: narrow ? 70 : 84

    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        name: Kit.avatar(root.avatar)
        size: root.narrow ? 38 : 46
    }

    Title {
        width: parent.width
        height: 24
        value: root.name
        isName: true
        size: 17
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 12
        centered: true
    }

    Punch { id: punch; item: root; peak: 2 }
}
