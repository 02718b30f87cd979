import QtQuick
import Velqora.Ui

// A prize's picture from the server, on a soft plate; a gift until it has loaded.
Rectangle {
    id: root

    property alias url: remote.url

    radius: 18
    color: "#1affffff"

    Picture { anchors.centerIn: parent; visible: !remote.loaded; name: "🎁"; size: parent.width * 0.6 }

    RemotePicture {
        id: remote

        anchors.fill: parent
        anchors.margins: 6
        radius: 12
    }
}
