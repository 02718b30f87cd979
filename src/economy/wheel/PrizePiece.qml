import QtQuick
import Velqora.Ui

// A prize's picture, amount and caption, upright along the radius of its piece.
Column {
    id: root

    required property int index
    required property string icon
    required property string label
    required property string amount
    required property real pieceAngle
    readonly property real distance: parent ? parent.width * 0.335 : 0

    objectName: "piece" + index
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? parent.height / 2 - root.distance - height / 2 : 0
    width: 74
    spacing: -2
    transform: Rotation {
        origin.x: root.width / 2
        origin.y: root.height / 2 + root.distance
        angle: root.index * root.pieceAngle
    }

    Label {
        width: parent.width
        height: 18
        value: root.label
        size: 12
        bold: true
        centered: true
    }

    Picture { anchors.horizontalCenter: parent.horizontalCenter; name: root.icon; size: 30 }

    Title {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 54
        height: 22
        value: root.amount
        size: 16
        centered: true
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 11
    }
}
