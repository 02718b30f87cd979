import QtQuick
import Velqora.Ui

Pressable {
    id: root

    required property int index
    required property int profileId
    required property string name
    required property int avatar
    required property string photo
    required property string badge
    required property bool speaking

    objectName: "online" + profileId
    text: name
    width: 56
    height: 64

    Avatar {
        id: face

        anchors.horizontalCenter: parent.horizontalCenter
        avatar: root.avatar
        photo: root.photo
        size: 44
        ring: root.speaking ? Theme.positive : root.index === 0 ? Theme.gold.top : Theme.violet.bottom
    }

    Picture {
        anchors.left: face.left
        anchors.bottom: face.bottom
        anchors.margins: -3
        name: root.badge
        size: 20
    }

    Rectangle {
        id: voice

        objectName: "speakingIcon"
        anchors.right: face.right
        anchors.bottom: face.bottom
        anchors.margins: -3
        visible: root.speaking
        width: 20
        height: 20
        radius: 10
        color: Theme.green.bottom

        Icon { anchors.centerIn: parent; name: "graphic_eq"; size: 14 }
        Punch { item: voice; running: voice.visible; loops: Animation.Infinite; length: 550 }
    }

    Label {
        anchors.top: face.bottom
        width: parent.width
        value: root.name
        isName: true
        size: 12
        color: Theme.muted
        centered: true
    }
}
