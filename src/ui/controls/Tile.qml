import QtQuick
import QtQuick.Layouts
import Velqora.Ui

// A big candy button: a picture over a caption and a short note.
Candy {
    id: root

    property string picture
    property string note

    implicitWidth: 172
    implicitHeight: 150
    radius: 24

    ColumnLayout {
        anchors.centerIn: parent
        width: parent.width - 16
        spacing: -2

        Picture {
            Layout.alignment: Qt.AlignHCenter
            Layout.bottomMargin: 6
            name: root.picture
            size: Math.min(70, root.height - 76)
        }

        Title { Layout.fillWidth: true; value: root.text; size: 23; color: root.tone.text; centered: true }

        Label {
            Layout.fillWidth: true
            visible: value !== ""
            value: root.note
            size: 13
            color: root.tone.text
            centered: true
        }
    }
}
