import QtQuick
import QtQuick.Layouts
import Velqora.Menu
import Velqora.Platform
import Velqora.Ui

View {
    id: root

    required property TextMessageBanner controller

    anchors.fill: parent

    Rectangle {
        x: 10
        y: root.open ? 8 : -height
        width: root.width - 2 * x
        height: 68
        radius: 22
        color: Theme.paper
        Accessible.role: Accessible.AlertMessage
        Accessible.name: root.controller.text

        Behavior on y { NumberAnimation { duration: 320; easing.type: Easing.OutBack } }

        InputBlocker {}

        RowLayout {
            anchors.fill: parent
            anchors.margins: Theme.gap
            spacing: Theme.gap

            Rectangle {
                implicitWidth: 44
                implicitHeight: 44
                radius: 14
                color: Theme.green.bottom

                Icon { anchors.centerIn: parent; name: "sms" }
            }

            ColumnLayout {
                spacing: -2

                Label { Layout.fillWidth: true; value: "پیامک • همین الان"; size: 12; color: Theme.quiet.top }

                Label {
                    objectName: "textMessageBody"
                    Layout.fillWidth: true
                    value: root.controller.text
                    size: 17
                    color: Theme.ink
                    bold: true
                    latinDigits: true
                }
            }

            IconButton {
                objectName: "dismissMessageButton"
                text: "بستن"
                icon: "close"
                iconColor: Theme.ink
                size: 36
                onClicked: root.controller.close()
            }
        }
    }
}
