import QtQuick
import QtQuick.Layouts
import Velqora.Core
import Velqora.Ui

Sheet {
    id: root

    required property ShareSheet controller

    title: controller.subject
    picture: "💌"
    onDismissed: controller.close()

    Rectangle {
        Layout.fillWidth: true
        implicitHeight: message.implicitHeight + 28
        radius: Theme.radius
        color: Theme.paper

        Label {
            id: message

            objectName: "sharedText"
            x: 14
            y: 14
            width: parent.width - 28
            value: root.controller.text
            size: 14
            color: Theme.ink
            centered: true
            latinDigits: true
            wrapMode: Text.Wrap
        }
    }

    RowLayout {
        spacing: Theme.gap

        Button {
            objectName: "copyButton"
            Layout.fillWidth: true
            text: "کپی متن"
            picture: "📋"
            size: 19
            onClicked: root.controller.copy()
        }

        Button {
            objectName: "mailButton"
            Layout.fillWidth: true
            text: "ایمیل"
            picture: "📧"
            tone: Theme.blue
            size: 19
            onClicked: root.controller.mail()
        }
    }
}
