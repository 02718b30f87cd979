import QtQuick
import QtQuick.Layouts
import Velqora.Profile
import Velqora.Ui

RowLayout {
    id: root

    required property PhotoEditor editor

    anchors.fill: parent
    spacing: Theme.gap

    PhotoPreview { editor: root.editor }

    ColumnLayout {
        spacing: Theme.gap

        Paragraph { value: "عکست بعد از تایید ادمین، همه‌جای بازی نشون داده می‌شه."; size: 14; centered: true }

        PaidButton {
            objectName: "choosePhotoButton"
            caption: "عکس جدید"
            price: root.editor.price
            onClicked: root.editor.openpanelChoosePic()
        }
    }
}
