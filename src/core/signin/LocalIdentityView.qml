import QtQuick
import QtQuick.Layouts
import Velqora.Core
import Velqora.Ui

Sheet {
    id: root

    required property LocalIdentity controller

    title: "ورود با ایمیل"
    picture: "📧"
    onDismissed: controller.close()

    Paragraph {
        value: "بازی به سرور همین دستگاه وصله؛ کافیه آدرس ایمیلت رو بنویسی."
        centered: true
    }

    TextField {
        objectName: "addressField"
        Layout.fillWidth: true
        entry: root.controller.address
        placeholder: "آدرس ایمیل"
    }

    Button {
        objectName: "signInButton"
        Layout.fillWidth: true
        text: "ورود"
        enabled: root.controller.address.text.includes("@")
        onClicked: root.controller.address.submit()
    }
}
