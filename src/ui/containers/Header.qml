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

    Title {
        id: heading

        anchors.centerIn: parent
        anchors.verticalCenterOffset: 2
        width: root.width - 2 * (Math.max(backButton.width, trailing.width) + Theme.margin + 4)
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
