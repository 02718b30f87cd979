import QtQuick
import QtQuick.Layouts
import Velqora.Core
import Velqora.PartyGame
import Velqora.Ui

Page {
    id: root

    required property AddPayer controller

    title: "کیا بازی می‌کنن؟"
    actions: BalancePill { text: "سکه"; amount: Player.coins; enabled: false }
    onBack: controller.onBackButton()

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        AvatarPicker {
            objectName: "avatar"
            Layout.fillWidth: true
            current: root.controller.avatar
            onChosen: index => root.controller.avatar = index
        }

        RowLayout {
            spacing: 8

            Avatar { avatar: root.controller.avatar; ring: Theme.gold.top }

            TextField {
                objectName: "statementInput"
                Layout.fillWidth: true
                entry: root.controller.statementInput
                placeholder: "اسم بازیکن"
            }

            Button {
                objectName: "addButton"
                text: "افزودن"
                tone: Theme.green
                size: 17
                onClicked: root.controller.addPlayer()
            }
        }

        StateList {
            objectName: "playerListContent"
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 6
            rows: root.controller.players
            emptyPicture: "🙋"
            emptyText: "اسم ۲ تا ۸ نفر رو بنویس تا شروع کنیم!"
            delegate: AddPlayerItem { onRemoved: root.controller.removePlayer(name) }
        }

        Button {
            objectName: "playButton"
            Layout.fillWidth: true
            text: root.controller.price > 0 ? "شروع بازی با " + root.controller.price : "شروع بازی"
            picture: root.controller.price > 0 ? Theme.coin : ""
            size: 24
            onClicked: root.controller.onPlayButton()
        }
    }
}
