import QtQuick
import QtQuick.Layouts
import Velqora.Menu
import Velqora.Ui

Sheet {
    id: root

    required property ChoicePanel controller
    readonly property Doors doors: controller.home.doors

    title: "کجا گپ بزنیم؟"
    picture: Theme.message
    onDismissed: controller.close()

    HeaderTag {
        objectName: "onlineCounter"
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: -8
        text: "تعداد افراد آنلاین"
        picture: "😎"
        value: Kit.grouped(root.controller.home.online.total)
        onClicked: root.controller.home.onClickOnline()
    }

    ChoiceCard {
        name: "publicRoomsButton"
        text: "چت روم‌ها"
        note: "۸ اتاق، پر از آدم‌های تازه"
        picture: "🥳"
        tone: Theme.blue
        onClicked: root.doors.open(Doors.PublicRooms)
    }

    ChoiceCard {
        name: "friendsButton"
        text: "دوستان"
        note: "گفتگوی خصوصی با رفقا"
        picture: "🤝"
        tone: Theme.green
        onClicked: root.doors.open(Doors.Friends)
    }

    RowLayout {
        spacing: 8

        SmallDoor {
            id: cup

            objectName: "likeCupButton"
            text: "محبوب‌ترین‌ها"
            picture: "🏆"
            onClicked: root.doors.openBoard(1)

            Punch { id: cheer; item: cup; peak: 1.12 }
            Timer { running: root.open; interval: 700; onTriggered: cheer.restart() }
        }

        SmallDoor {
            objectName: "chatSettingsButton"
            text: "تنظیمات چت"
            picture: "🎨"
            onClicked: root.doors.open(Doors.ChatSettings)
        }

        SmallDoor {
            objectName: "chatHelpButton"
            text: "راهنما"
            picture: "💡"
            onClicked: root.doors.open(Doors.ChatHelp)
        }
    }
}
