import QtQuick
import QtQuick.Layouts
import Velqora.Menu
import Velqora.Ui

Sheet {
    id: root

    required property AvatarViewer controller

    title: "عکس پروفایل"
    onDismissed: controller.close()

    Field {
        Layout.fillWidth: true
        Layout.preferredHeight: width
        radius: Theme.largeRadius

        Picture {
            anchors.centerIn: parent
            visible: !photo.loaded
            name: Kit.avatar(root.controller.avatar)
            size: 210
        }

        RemotePicture {
            id: photo

            objectName: "fullPhoto"
            anchors.fill: parent
            visible: loaded
            url: root.controller.photo
            radius: Theme.largeRadius
        }
    }

    RowLayout {
        spacing: Theme.gap

        Button {
            objectName: "downloadAvatarButton"
            Layout.fillWidth: true
            text: "ذخیره عکس"
            onClicked: root.controller.clickdownload()
        }

        Button {
            objectName: "deleteAvatarButton"
            visible: root.controller.deletable
            text: "حذف"
            picture: "🗑️"
            tone: Theme.pink
            onClicked: root.controller.deletavatar()
        }
    }
}
