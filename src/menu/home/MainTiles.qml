import QtQuick
import QtQuick.Layouts
import Velqora.Menu
import Velqora.Ui

GridLayout {
    id: root

    required property PlayGameCanvas home
    property real tileHeight
    readonly property alias chat: chatButton
    readonly property alias tournament: tournamentButton

    columns: 2
    rowSpacing: Theme.gap
    columnSpacing: Theme.gap

    Tile {
        id: chatButton

        objectName: "chatButton"
        Layout.fillWidth: true
        implicitHeight: root.tileHeight
        text: "چت روم"
        note: root.home.online.total > 0 ? Kit.grouped(root.home.online.total) + " آنلاین" : "بیا گپ بزنیم"
        picture: Theme.message
        tone: Theme.blue
        onClicked: root.home.doors.open(Doors.ChatChoice)
    }

    Tile {
        id: tournamentButton

        objectName: "tournamentButton"
        Layout.fillWidth: true
        implicitHeight: root.tileHeight
        text: "تورنومنت"
        note: "جایزه امروز"
        picture: "🏆"
        tone: Theme.orange
        onClicked: root.home.doors.open(Doors.Tournament)
    }

    Tile {
        objectName: "clansButton"
        Layout.fillWidth: true
        implicitHeight: root.tileHeight
        text: "کلن"
        note: "با رفقا"
        picture: "🏰"
        tone: Theme.green
        onClicked: root.home.doors.open(Doors.BottleChoice)
    }

    Tile {
        objectName: "axeButton"
        Layout.fillWidth: true
        implicitHeight: root.tileHeight
        text: "تبر"
        note: "به " + root.home.scoreTeaser + " می‌رسی؟"
        picture: "axe/icon_axe"
        tone: Theme.violet
        onClicked: root.home.doors.open(Doors.AxeGame)
    }
}
