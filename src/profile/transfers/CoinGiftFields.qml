import QtQuick
import QtQuick.Layouts
import Velqora.Core
import Velqora.Profile
import Velqora.Ui

ColumnLayout {
    id: root

    required property TransferForm form

    anchors.fill: parent
    spacing: 8

    GiftAmount { sender: root.form.giftSender }

    RowLayout {
        spacing: 8

        TextField {
            objectName: "inputInviteFrens"
            Layout.fillWidth: true
            entry: root.form.inputInviteFrens
            placeholder: "کد دعوت دوستت"
        }

        IconButton {
            objectName: "pasteButton"
            text: "چسباندن"
            icon: "content_paste"
            silent: true
            onClicked: root.form.onPasteInvite()
        }
    }

    Button {
        objectName: "sendCoinButton"
        Layout.fillWidth: true
        text: "بفرست"
        picture: "🎁"
        size: 19
        onClicked: root.form.sendCoin()
    }
}
