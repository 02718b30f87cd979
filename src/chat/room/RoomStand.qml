import QtQuick
import QtQuick.Layouts
import Velqora.Chat
import Velqora.Ui

// What stands between the header and the messages: who is here, and the controls of this kind of room.
ColumnLayout {
    id: root

    required property ChatCanvas controller

    property bool showsClan: true

    spacing: 0

    RowLayout {
        Layout.fillWidth: true
        Layout.leftMargin: Theme.margin
        Layout.rightMargin: Theme.margin
        Layout.preferredHeight: root.controller.privateRoom ? 56 : 66
        spacing: 8

        OnlineStrip {
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: !root.controller.privateRoom
            list: root.controller.online
        }

        Button {
            objectName: "Panel_game_icon"
            Layout.fillWidth: true
            Layout.preferredHeight: 46
            Layout.alignment: Qt.AlignTop
            visible: root.controller.privateRoom
            text: "جرئت یا حقیقت"
            picture: "🎲"
            tone: Theme.pink
            size: 17
            onClicked: root.controller.dare.showpanelgame()
        }

        IconButton {
            objectName: "voiceMuteButton"
            Layout.alignment: Qt.AlignTop
            visible: root.controller.privateRoom || root.controller.clanRoom
            text: "صدای دوستان"
            icon: root.controller.voice.muted ? "volume_off" : "volume_up"
            iconColor: root.controller.voice.muted ? Theme.negative : Theme.text
            onClicked: root.controller.voice.clickMuteVoice()
        }

        IconButton {
            objectName: "BtnclearChat"
            Layout.alignment: Qt.AlignTop
            visible: root.controller.privateRoom
            text: "پاک کردن گفتگو"
            icon: "delete_sweep"
            onClicked: root.controller.removechat()
        }

        IconButton {
            objectName: "GamePad"
            Layout.alignment: Qt.AlignTop
            visible: root.controller.clanRoom
            text: "کلن"
            icon: root.showsClan ? "expand_less" : "sports_esports"
            onClicked: root.showsClan = !root.showsClan
        }
    }

    ClanCard {
        Layout.fillWidth: true
        Layout.margins: Theme.margin
        Layout.topMargin: 2
        Layout.bottomMargin: 10
        visible: root.controller.clanRoom && root.showsClan
        clan: root.controller.clan
    }
}
