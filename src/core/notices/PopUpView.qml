import QtQuick
import QtQuick.Layouts
import Velqora.Core
import Velqora.Ui

Sheet {
    id: root

    required property PopUpCanvas controller

    title: controller.statement
    picture: controller.picture
    closable: false
    backHint: "یکی از دو دکمه‌ی «" + controller.confirmText + "» یا «" + controller.cancelText + "» را بزنید."

    RowLayout {
        Layout.topMargin: 6
        spacing: Theme.gap

        Button {
            objectName: "confirmButton"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            text: root.controller.confirmText
            onClicked: root.controller.confirm()
        }

        Button {
            objectName: "cancelButton"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            text: root.controller.cancelText
            tone: Theme.quiet
            onClicked: root.controller.cancel()
        }
    }
}
