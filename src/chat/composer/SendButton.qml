import QtQuick
import Velqora.Chat
import Velqora.Ui

// Gives its place to the seconds that are left while the player must wait.
Item {
    id: root

    required property Composer composer

    implicitWidth: 50
    implicitHeight: 50

    Candy {
        objectName: "sendButton"
        anchors.fill: parent
        visible: !root.composer.cooldown.running
        text: "ارسال"
        radius: 16
        onClicked: root.composer.sendButton(false)

        Icon { anchors.centerIn: parent; name: "send"; color: Theme.gold.text; rotation: 180 }
    }

    Rectangle {
        anchors.fill: parent
        visible: root.composer.cooldown.running
        radius: 16
        color: Theme.well

        Title { anchors.fill: parent; value: root.composer.cooldown.seconds; color: Theme.muted; centered: true }
    }
}
