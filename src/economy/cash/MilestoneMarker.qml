import QtQuick
import Velqora.Ui

// A step of the competition on the bar: its prize above, its points below. It lights up once reached.
Item {
    id: root

    required property int index
    required property int score
    required property string prize
    required property real place
    property real reachedValue: 0
    readonly property bool reached: score > 0 ? reachedValue >= score : false

    signal reachedNow

    objectName: "state" + (index + 1)
    // Bars fill from the right, so their start is on the right.
    x: parent ? (1 - place) * parent.width - width / 2 : 0
    width: 80
    height: parent ? parent.height : 0
    onReachedChanged: if (reached) reachedNow()

    Label {
        objectName: "prize"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: badge.top
        anchors.bottomMargin: 4
        width: parent.width
        value: root.prize
        size: 12
        bold: true
        centered: true
        wrapMode: Text.Wrap
        maximumLineCount: 2
        lineHeight: 0.9
        color: root.reached ? Theme.gold.top : "white"
    }

    Rectangle {
        id: badge

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        width: 40
        height: 40
        radius: 20
        color: root.reached ? Theme.gold.top : Theme.bar
        border.color: root.reached ? "white" : Theme.gold.top
        border.width: 3
        scale: root.reached ? 1.15 : 1

        Behavior on scale { NumberAnimation { duration: 300; easing.type: Easing.OutBack } }

        Picture { anchors.centerIn: parent; name: root.reached ? "🏆" : "🎁"; size: 24 }
    }

    Title {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: badge.bottom
        anchors.topMargin: 4
        // Within its step's width, so that neighbours of ten digits never run into each other.
        width: parent.width
        value: Kit.grouped(root.score)
        size: 14
        centered: true
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 9
        color: Theme.muted
    }
}
