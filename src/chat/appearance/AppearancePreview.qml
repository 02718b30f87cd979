import QtQuick
import Velqora.Chat
import Velqora.Ui

// A message of the player's as the chosen settings would show it.
Rectangle {
    id: root

    required property SettingChatController controller

    implicitHeight: 124
    radius: 6
    color: Theme.violet.bottom

    Artwork {
        anchors.fill: parent
        anchors.margins: 2
        source: Kit.picture(root.controller.backgrounds[root.controller.background].picture)
        sourceSize.width: 390 * Kit.pixelRatio
        fillMode: Image.PreserveAspectCrop
    }

    MassageItem {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        enabled: false
        index: -1
        look: root.controller.sample
    }
}
