import QtQuick
import QtQuick.Layouts
import Velqora.Chat
import Velqora.Ui

Page {
    id: root

    required property ChatCanvas controller

    // While the player types, the messages get the room.
    readonly property bool typing: controller.composer.massageInput.selected

    title: controller.title
    margins: 0
    onBack: controller.backButton()

    background: [
        Image {
            anchors.fill: parent
            source: Kit.picture(root.controller.wallpaper)
            sourceSize.width: 390 * Kit.pixelRatio
            fillMode: Image.PreserveAspectCrop
            asynchronous: true
        },
        Rectangle {
            width: parent.width
            height: 72 + (stand.visible ? stand.height : 0)
            color: Theme.bar
            opacity: 0.94
        }
    ]

    actions: [
        OnlineCounter {
            anchors.verticalCenter: parent.verticalCenter
            count: root.controller.onlineCount
            ofPartner: root.controller.privateRoom
        },
        IconButton {
            objectName: "chatSettingsButton"
            text: "تنظیمات چت"
            icon: "palette"
            onClicked: root.controller.opensettingChat()
        }
    ]

    RoomStand {
        id: stand

        width: parent.width
        visible: !root.typing
        controller: root.controller
    }

    Item {
        anchors.fill: parent
        anchors.topMargin: stand.visible ? stand.height : 0
        anchors.bottomMargin: composer.height
        clip: true

        MessageList {
            id: messages

            anchors.fill: parent
            anchors.bottomMargin: trays.raised
            controller: root.controller
        }

        ColumnLayout {
            x: Theme.gap
            y: 8
            width: parent.width - 2 * Theme.gap
            spacing: 8

            AdminRow { Layout.fillWidth: true; pinned: root.controller.pinned }
            VipRow { Layout.fillWidth: true; pinned: root.controller.pinned }
            DarePanel { Layout.fillWidth: true; card: root.controller.dare }
        }

        EntryBanner { anchors.fill: parent; banners: root.controller.banners }
        TrayShelf { id: trays; anchors.fill: parent; trays: root.controller.trays }
    }

    ComposerBar {
        id: composer

        anchors.bottom: parent.bottom
        width: parent.width
        controller: root.controller
    }

    overlay: [
        EmojiBursts { anchors.fill: parent; trays: root.controller.trays },
        LoveHeart { anchors.centerIn: parent; pinned: root.controller.pinned },
        // Made the first time it opens, and kept; it opens once made, so that it still springs.
        Loader {
            id: messagePanel

            property bool ready: false

            anchors.fill: parent
            active: root.controller.actions.open || item !== null
            onLoaded: ready = true
            sourceComponent: MessagePanel {
                actions: root.controller.actions
                open: messagePanel.ready && root.controller.actions.open
            }
        }
    ]
}
