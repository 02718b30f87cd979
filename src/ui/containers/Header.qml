import QtQuick
import Velqora.Ui

// Back at the right, the title in the middle, and its children at the left.
Item {
    id: root

    default property alias actions: trailing.data
    property alias title: heading.value
    property alias backIcon: backButton.icon
    property alias hasBack: backButton.visible
    property alias backSilent: backButton.silent

    signal back

    implicitHeight: 72

    IconButton {
        id: backButton

        objectName: "backButton"
        anchors.left: parent.left
        anchors.leftMargin: Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        text: "بازگشت"
        icon: "arrow_forward"
        onClicked: root.back()
    }

    Item {
        id: room

        anchors.left: backButton.visible ? backButton.right : parent.left
        anchors.right: trailing.left
        anchors.leftMargin: backButton.visible ? 4 : Theme.margin
        anchors.rightMargin: 4
        height: parent.height
    }

    // In the middle of the bar while it fits there; else in all the room between the back button and the
    // children, so that wide children, such as a count of ten digits, do not cut it.
    Title {
        id: heading

        readonly property real centredWidth: root.width - 2 * (Math.max(backButton.width, trailing.width) + Theme.margin + 4)
        readonly property bool centred: implicitWidth <= centredWidth

        objectName: "pageTitle"
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: 2
        x: centred ? (root.width - centredWidth) / 2 : room.x
        width: centred ? centredWidth : room.width
        centered: true
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 15
    }

    Row {
        id: trailing

        anchors.right: parent.right
        anchors.rightMargin: Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
    }
}
