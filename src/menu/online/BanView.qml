import QtQuick
import QtQuick.Layouts
import Velqora.Menu
import Velqora.Ui

PenaltySheet {
    id: root

    required property BanPanel controller

    texts: controller.texts
    closable: false
    backHint: "برای ادامه، دکمه‌ی «" + root.texts.button + "» را بزنید."

    Button {
        objectName: "closeBanButton"
        Layout.fillWidth: true
        text: root.texts.button
        onClicked: root.controller.close()
    }
}
