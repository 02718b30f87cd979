import QtQuick
import QtQuick.Layouts
import Velqora.Profile
import Velqora.Ui

Page {
    id: root

    required property ImageCropper controller
    readonly property real zoomStep: 1.26

    title: "برش عکس"
    onBack: controller.cancel()

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.margin

        CropArea { objectName: "cropArea"; Layout.fillWidth: true; Layout.fillHeight: true; cropper: root.controller }

        Paragraph { value: "عکس رو بکش و بزرگ کن تا خوب توی دایره بشینه."; centered: true }

        RowLayout {
            spacing: Theme.gap

            IconButton {
                objectName: "zoomOut"
                text: "کوچک‌نمایی"
                icon: "zoom_out"
                onClicked: root.controller.zoomBy(1 / root.zoomStep)
            }

            ProgressBar { Layout.fillWidth: true; value: root.controller.zoomLevel; tone: Theme.blue }

            IconButton {
                objectName: "zoomIn"
                text: "بزرگ‌نمایی"
                icon: "zoom_in"
                onClicked: root.controller.zoomBy(root.zoomStep)
            }
        }

        Button {
            objectName: "cropButton"
            Layout.fillWidth: true
            text: "همین خوبه، بفرست!"
            onClicked: root.controller.confirm()
        }
    }
}
