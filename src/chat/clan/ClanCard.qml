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

        Picture {
            name: Kit.pet(root.clan.pet, !root.waiting)
            size: 60
            // Its level may reach under the button beside it.
            z: 1

            Chip {
                readonly property bool fits: implicitWidth <= parent.width

                objectName: "txt_level_clan"
                // Centred while it fits, else from the card's side, so that a long level stays on the screen.
                anchors.horizontalCenter: fits ? parent.horizontalCenter : undefined
                anchors.left: fits ? undefined : parent.left
                y: parent.height - 16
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
