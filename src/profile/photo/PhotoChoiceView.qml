import QtQuick
import QtQuick.Layouts
import Velqora.Profile
import Velqora.Ui

Sheet {
    id: root

    required property PhotoEditor controller

    title: "عکس پروفایل"
    onDismissed: controller.closepanelChoosePic()

    PhotoPreview { Layout.alignment: Qt.AlignHCenter; editor: root.controller }

    Paragraph {
        value: root.controller.price > 0 ? "ارسال هر عکس " + root.controller.price + " سکه خرج داره."
                                         : "با اشتراک ویژه، ارسال عکس رایگانه!"
        centered: true
    }

    RowLayout {
        spacing: Theme.gap

        Tile {
            objectName: "galleryButton"
            Layout.fillWidth: true
            implicitHeight: 132
            text: "گالری"
            picture: "🖼️"
            tone: Theme.pink
            onClicked: root.controller.pickImageFromGallery()
        }

        Tile {
            objectName: "cameraButton"
            Layout.fillWidth: true
            implicitHeight: 132
            text: "دوربین"
            picture: "📷"
            tone: Theme.blue
            onClicked: root.controller.pickImageFromCamera()
        }
    }
}
