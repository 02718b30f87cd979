import QtQuick
import QtQuick.Layouts
import Velqora.Platform
import Velqora.Ui

// A card that springs open over a dimmed screen. Children are laid out in a column.
Item {
    id: root

    default property alias content: column.data
    // Drawn behind the card, in the card's place: for confetti that must not cross its text.
    property alias behind: under.data
    property bool open: false
    property string title
    // An emoji or drawing that sits on the card's top edge.
    property string picture
    property bool closable: true
    // Whether the back key closes it, as its close button does, or says `backHint` when it has none.
    property bool takesBack: true
    // For a panel without a close button: names what the player can tap instead.
    property string backHint

    signal dismissed

    anchors.fill: parent
    visible: opacity > 0
    enabled: open
    opacity: open ? 1 : 0

    Behavior on opacity { NumberAnimation { duration: 160 } }

    Scrim {}

    BackCatcher {
        active: root.open && root.takesBack && (root.closable || root.backHint !== "")
        hint: root.closable ? "" : root.backHint
        onCaught: root.dismissed()
    }

    Item {
        id: under

        anchors.fill: card
    }

    Rectangle {
        id: card

        anchors.centerIn: parent
        anchors.verticalCenterOffset: (emblem.visible ? 20 : 0) - Kit.keyboardHeight / 2
        width: parent.width - 2 * Theme.margin - 12
        height: column.y + column.implicitHeight + 20
        radius: Theme.largeRadius
        border.color: "#5b3cb8"
        border.width: 2
        scale: root.open ? 1 : 0.8
        gradient: Gradient {
            GradientStop { position: 0; color: "#3d2396" }
            GradientStop { position: 1; color: Theme.bar }
        }

        Behavior on scale { NumberAnimation { duration: 300; easing.type: Easing.OutBack } }

        Picture {
            id: emblem

            anchors.horizontalCenter: parent.horizontalCenter
            y: -48
            visible: name !== ""
            name: root.picture
            size: 96
        }

        ColumnLayout {
            id: column

            x: 20
            y: emblem.visible ? 54 : 18
            width: card.width - 40
            spacing: Theme.gap

            Title {
                objectName: "title"
                Layout.fillWidth: true
                Layout.leftMargin: emblem.visible ? 0 : 32
                Layout.rightMargin: Layout.leftMargin
                visible: value !== ""
                value: root.title
                size: 24
                centered: true
                wrapMode: Text.Wrap
            }
        }

        IconButton {
            objectName: "closeButton"
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.margins: 12
            visible: root.closable
            text: "بستن"
            icon: "close"
            size: 36
            onClicked: root.dismissed()
        }
    }
}
