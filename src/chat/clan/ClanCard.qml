import QtQuick
import QtQuick.Layouts
import Velqora.Chat
import Velqora.Ui

// The clan's pet and level, its potion button, and the way to join or to play.
Card {
    id: root

    required property ClanHeader clan

    readonly property bool waiting: clan.potion !== null && clan.potion.running

    objectName: "panelOnlineGame"
    implicitHeight: 76

    RowLayout {
        anchors.fill: parent
        anchors.margins: 8
        spacing: 8

        // The pet, with its level below it; a long level widens this column rather than reach under the buttons.
        Item {
            Layout.fillHeight: true
            Layout.preferredWidth: Math.max(pet.width, level.implicitWidth)

            Picture {
                id: pet

                anchors.horizontalCenter: parent.horizontalCenter
                name: Kit.pet(root.clan.pet, !root.waiting)
                size: 60
            }

            Chip {
                id: level

                objectName: "txt_level_clan"
                anchors.horizontalCenter: parent.horizontalCenter
                y: pet.height - 16
                value: "سطح " + Kit.grouped(root.clan.level)
            }
        }

        Button {
            objectName: "Btn_panelbottle"
            Layout.fillWidth: true
            Layout.preferredWidth: 140
            text: root.waiting ? root.clan.potion.text : "دادن معجون"
            picture: root.waiting ? "⏳" : "🧪"
            tone: root.waiting ? Theme.quiet : Theme.violet
            size: 16
            onClicked: root.clan.clickbtnBottle()
        }

        Button {
            objectName: root.clan.member ? "Btn_startGame" : "Btn_joinroom"
            Layout.fillWidth: true
            Layout.preferredWidth: 116
            text: root.clan.member ? "شروع بازی" : "عضو شو"
            tone: root.clan.member ? Theme.blue : Theme.green
            size: 16
            onClicked: root.clan.member ? root.clan.startGame() : root.clan.btnJoinGroup()
        }
    }
}
