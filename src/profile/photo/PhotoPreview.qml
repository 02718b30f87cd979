import QtQuick
import Velqora.Profile
import Velqora.Ui

// The photo in a circle, or a hint while there is none.
Rectangle {
    id: root

    required property PhotoEditor editor

    implicitWidth: 132
    implicitHeight: implicitWidth
    radius: width / 2
    color: Theme.night
    border.color: photo.loaded ? Theme.gold.top : Theme.outline
    border.width: 3

    Column {
        objectName: "textChoose"
        anchors.centerIn: parent
        visible: !photo.loaded

        Picture { anchors.horizontalCenter: parent.horizontalCenter; name: "🤳"; size: 52 }

        Label { value: "جای عکس تو"; size: 13; color: Theme.muted }
    }

    RemotePicture {
        id: photo

        objectName: "previewImage"
        anchors.fill: parent
        anchors.margins: root.border.width
        visible: loaded
        // The linter does not know QImage.
        image: root.editor.previewImage // qmllint disable
        radius: width / 2
    }
}
