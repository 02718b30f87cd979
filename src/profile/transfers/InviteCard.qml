import QtQuick
import QtQuick.Layouts
import Velqora.Profile
import Velqora.Ui

// The own invite code, to copy or share.
Rectangle {
    id: root

    required property TransferForm form

    implicitHeight: 65
    radius: Theme.radius
    color: Theme.well
    border.color: Theme.gold.bottom

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 14
        anchors.rightMargin: 10
        spacing: 8

        Picture { name: "🎟️"; size: 38 }

        Title { value: "کد دعوت"; size: 17 }

        Label {
            objectName: "text_code"
            Layout.fillWidth: true
            Layout.topMargin: 4
            value: root.form.inviteCode
            size: 21
            bold: true
            centered: true
            latinDigits: true
            color: Theme.gold.top
            font.letterSpacing: 2
        }

        IconButton {
            objectName: "copyInviteButton"
            text: "کپی کد دعوت"
            icon: "content_copy"
            silent: true
            onClicked: root.form.onCopyInviteButton()
        }

        IconButton {
            objectName: "shareInviteButton"
            text: "دعوت از دوستان"
            icon: "share"
            color: Theme.green.bottom
            silent: true
            onClicked: root.form.shareInviteContent()
        }
    }
}
