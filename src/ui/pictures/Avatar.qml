import QtQuick
import Velqora.Ui

// A player's face: the photo where there is one, else the built-in avatar.
Rectangle {
    id: root

    property int avatar: 0
    property string photo
    property real size: 48
    property color ring: "#6a45c9"

    implicitWidth: size
    implicitHeight: size
    radius: width / 2
    color: "#3b2388"
    border.color: ring
    border.width: 2

    Picture {
        anchors.centerIn: parent
        visible: !remote.loaded
        name: Kit.avatar(root.avatar)
        size: root.width * 0.72
    }

    RemotePicture {
        id: remote

        anchors.fill: parent
        anchors.margins: root.border.width
        visible: loaded
        url: root.photo
        radius: width / 2
    }
}
