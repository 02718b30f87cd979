import QtQuick
import QtQuick.Layouts
import Velqora.Profile
import Velqora.Ui

ConsoleRow {
    id: root

    required property ReportList list
    required property string photo

    objectName: "photo" + index
    implicitHeight: 132

    Rectangle {
        implicitWidth: 108
        implicitHeight: 108
        radius: 20
        color: Theme.well

        Spinner { anchors.centerIn: parent; size: 26; visible: !picture.loaded }

        RemotePicture {
            id: picture

            objectName: "avatar"
            anchors.fill: parent
            url: root.photo
            radius: 20
        }
    }

    Label {
        Layout.fillWidth: true
        value: "عکس تازه‌ی یه بازیکن؛ اگه مناسبه تاییدش کن."
        size: 13
        color: Theme.muted
        wrapMode: Text.Wrap
    }

    actions: [
        RowButton {
            objectName: "approveButton"
            text: "تایید عکس"
            icon: "check"
            tone: Theme.green
            onClicked: root.list.submitAvatar(root.index)
        },
        RowButton {
            objectName: "rejectButton"
            text: "رد عکس"
            icon: "close"
            tone: Theme.pink
            onClicked: root.list.deleteAvatar(root.index)
        }
    ]
}
