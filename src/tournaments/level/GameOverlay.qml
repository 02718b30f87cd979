import QtQuick
import QtQuick.Layouts
import Velqora.Tournaments
import Velqora.Ui

// Covers the board when it cannot be played, and offers the ways on.
Rectangle {
    id: root

    required property LevelPanel controller
    readonly property int overlay: controller.overlay
    readonly property bool mayRetry: overlay === LevelPanel.Locked || overlay === LevelPanel.Lost

    objectName: "gameOver"
    radius: 24
    color: "#eb150b38"
    border.color: Theme.violet.bottom
    border.width: 2
    visible: overlay !== LevelPanel.None
    enabled: opacity === 1
    opacity: visible ? 1 : 0

    Behavior on opacity { NumberAnimation { duration: root.visible ? 500 : 0 } }

    ColumnLayout {
        anchors.centerIn: parent
        width: parent.width - 64
        spacing: 10

        Picture { Layout.alignment: Qt.AlignHCenter; name: ["", "🔒", "⏳", "💔", "🎉"][root.overlay]; size: 84 }

        Title {
            objectName: "resultTextGameover"
            Layout.fillWidth: true
            value: ["", "برای بازی دوباره ورودی بده", "پایان حرکت", "باختی!", "پایان ماموریت"][root.overlay]
            size: 27
            centered: true
        }

        Button {
            objectName: "Btnads_movement"
            Layout.fillWidth: true
            visible: root.overlay === LevelPanel.OutOfMoves
            text: "ویدیو ببین، " + root.controller.extraMoves + " حرکت بگیر"
            picture: "🎬"
            onClicked: root.controller.click_2048_video()
        }

        Button {
            objectName: root.controller.freeRetry ? "BtntryAgainFree" : "BtntryAgainCoin"
            Layout.fillWidth: true
            visible: root.mayRetry
            text: root.controller.freeRetry ? "بازی دوباره، رایگان" : "بازی دوباره با " + root.controller.entryFee
            picture: root.controller.freeRetry ? "👑" : Theme.coin
            onClicked: root.controller.again2048Click()
        }

        Button {
            objectName: "BtnVip"
            Layout.fillWidth: true
            visible: root.mayRetry && !root.controller.freeRetry
            text: "با اشتراک ویژه رایگانه"
            picture: "👑"
            tone: Theme.violet
            size: 18
            onClicked: root.controller.offerVip()
        }
    }
}
