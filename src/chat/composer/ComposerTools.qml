import QtQuick
import QtQuick.Layouts
import Velqora.Chat
import Velqora.Core
import Velqora.Ui

RowLayout {
    id: root

    required property Composer composer

    spacing: 8

    IconButton {
        objectName: "pasteButton"
        text: "چسباندن"
        icon: "content_paste"
        size: 36
        onClicked: root.composer.pasteInvite()
    }

    IconButton {
        objectName: "eraserButton"
        text: "پاک کردن متن"
        icon: "backspace"
        size: 36
        onClicked: root.composer.massageEaraser()
    }

    BalancePill {
        objectName: "messagesLeft"
        visible: !Player.vip
        text: "پیام‌های باقی‌مانده"
        picture: Theme.message
        amount: Player.messages
        onClicked: root.composer.openConverter()
    }

    Item { Layout.fillWidth: true }

    IconButton {
        objectName: "adminSendButton"
        visible: root.composer.offersAdminSend
        text: "ارسال پیام مدیر"
        icon: "campaign"
        color: Theme.blue.bottom
        size: 36
        onClicked: root.composer.sendCustome()
    }

    Button {
        objectName: "btnsend_custome"
        Layout.preferredHeight: 36
        visible: root.composer.offersVipSend
        text: "ارسال ویژه"
        picture: "👑"
        tone: Theme.pink
        radius: 12
        size: 14
        onClicked: root.composer.sendButton(true)
    }
}
