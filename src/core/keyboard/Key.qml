import QtQuick
import Velqora.Ui

// A key acts when it is pressed; one with an `alternate` waits to see whether it is held.
Item {
    id: root

    property string character
    property string alternate
    property string caption: character
    property string icon
    property bool repeats: false
    property color face
    readonly property int holdThreshold: 120

    signal sent(string text)

    function letGo() {
        hold.stop()
        bubble.shown = false
    }

    objectName: "key_" + (icon || caption)
    height: 46
    Accessible.role: Accessible.Button
    Accessible.name: caption
    Accessible.onPressAction: sent(character)

    Rectangle {
        anchors.fill: parent
        anchors.margins: 2
        anchors.topMargin: 3
        anchors.bottomMargin: 3
        radius: 8
        color: area.pressed ? Qt.lighter(root.face, 1.35) : root.face
        scale: area.pressed ? 1.12 : 1

        Label {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: root.alternate ? 3 : 0
            visible: !root.icon
            value: root.caption
            size: root.caption.length > 1 ? 13 : 18
            latinDigits: true
        }

        Icon { anchors.centerIn: parent; name: root.icon; size: 21 }

        Label {
            x: 3
            y: -2
            value: root.alternate
            size: 12
            opacity: 0.55
            latinDigits: true
        }
    }

    // Made the first time the key is held, as most never are.
    Loader {
        id: bubble

        property bool shown: false

        anchors.horizontalCenter: parent.horizontalCenter
        y: -height - 4
        visible: shown
        active: shown || item !== null
        sourceComponent: Chip { value: root.alternate; tone: Theme.gold; size: 24; latinDigits: true }
    }

    MouseArea {
        id: area

        anchors.fill: parent
        onCanceled: root.letGo()
        onReleased: {
            const tapped = hold.running && root.alternate !== ""
            root.letGo()
            if (tapped)
                root.sent(root.character)
        }
        onPressed: {
            hold.interval = root.holdThreshold
            if (root.alternate || root.repeats)
                hold.restart()
            if (!root.alternate)
                root.sent(root.character)
        }
    }

    Timer {
        id: hold

        repeat: root.repeats
        onTriggered: {
            interval = 50
            bubble.shown = root.alternate !== ""
            root.sent(root.alternate)
        }
    }
}
