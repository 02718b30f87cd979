import QtQuick
import QtQuick.Layouts
import Velqora.Profile
import Velqora.Ui

// One section of the accordion. It grows only after the one that was open has shrunk.
// Its body is made the first time it opens, so that the screen opens quickly.
Card {
    id: root

    property Component body
    required property ProfileManager controller
    required property int number
    property string title
    property string note
    property string picture
    property real openHeight: 225
    readonly property real closedHeight: 65
    readonly property real openHeaderHeight: 48
    readonly property bool open: controller.openCategory === number
    property real openness: 0
    property bool built: false

    Layout.fillWidth: true
    implicitHeight: closedHeight + openness * (openHeight - closedHeight)
    border.color: open ? Theme.accent(number - 1).top : Theme.outline
    clip: true
    onOpenChanged: built = built || open
    Component.onCompleted: built = open
    states: State {
        name: "open"
        when: root.open

        PropertyChanges { root.openness: 1 }
    }
    transitions: [
        Transition {
            to: "open"

            SequentialAnimation {
                PauseAnimation { duration: 200 }
                NumberAnimation { property: "openness"; duration: 500; easing.type: Easing.InOutSine }
            }
        },
        Transition {
            from: "open"

            NumberAnimation { property: "openness"; duration: 200; easing.type: Easing.InOutSine }
        }
    ]

    Pressable {
        id: header

        objectName: "category" + root.number
        width: root.width
        height: root.closedHeight + root.openness * (root.openHeaderHeight - root.closedHeight)
        text: root.title
        pressedScale: 0.98
        onClicked: root.controller.animateHeightCategory(root.number)

        Rectangle {
            id: plate

            anchors.left: parent.left
            anchors.leftMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            width: 46 - 12 * root.openness
            height: width
            radius: width * 0.3
            color: Theme.accent(root.number - 1).bottom

            Picture { anchors.fill: parent; anchors.margins: plate.width * 0.15; name: root.picture }
        }

        Title {
            id: heading

            anchors.left: plate.right
            anchors.leftMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: -8 + 10 * root.openness
            value: root.title
            size: 18
        }

        Label {
            anchors.left: heading.left
            y: 34
            opacity: 1 - 2 * root.openness
            value: root.note
            size: 12
            color: Theme.muted
        }

        Icon {
            anchors.right: parent.right
            anchors.rightMargin: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            name: "expand_more"
            color: Theme.muted
            rotation: 180 * root.openness
        }
    }

    Loader {
        x: 10
        y: header.height
        width: root.width - 20
        height: root.openHeight - root.openHeaderHeight - 10
        visible: root.openness > 0
        enabled: root.openness === 1
        opacity: root.openness
        active: root.built
        sourceComponent: root.body
    }
}
