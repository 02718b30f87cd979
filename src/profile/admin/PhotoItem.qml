import QtQuick
import QtQuick.Layouts
import Velqora.Profile
import Velqora.Ui

ConsoleRow {
    id: root

    required property ReportList list
    required property string photo
    required property int owner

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

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 4

        Title { Layout.fillWidth: true; value: "عکس تازه"; size: 18 }
        Chip { value: "شناسه‌ی بازیکن: " + root.owner; tone: Theme.violet }
    }

    actions: [
        RowButton {
            objectName: "approveButton"
            text: "تایید"
            icon: "check"
            tone: Theme.green
            onClicked: root.list.submitAvatar(root.index)
        },
        RowButton {
            objectName: "rejectButton"
            text: "رد"
            icon: "close"
            tone: Theme.pink
            onClicked: root.list.deleteAvatar(root.index)
        }
    ]
}
