import QtQuick
import QtQuick.Layouts
import Velqora.Minigames
import Velqora.Ui

// Before a run: the title, the best score, the play button and the ways to the other screens.
Item {
    id: root

    required property UIManagerDrenvo controller
    property bool settingsShown: false

    signal play

    onVisibleChanged: settingsShown = false

    ColumnLayout {
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.margin
        spacing: Theme.gap

        Picture {
            id: hero

            Layout.alignment: Qt.AlignHCenter
            name: root.controller.character
            size: 150

            SequentialAnimation on Layout.topMargin {
                running: root.visible
                loops: Animation.Infinite
                NumberAnimation { from: 0; to: -14; duration: 900; easing.type: Easing.InOutSine }
                NumberAnimation { from: -14; to: 0; duration: 900; easing.type: Easing.InOutSine }
            }
        }

        Title {
            objectName: "gameName"
            Layout.fillWidth: true
            value: "شکار توپ"
            size: 48
            centered: true
            color: Theme.gold.top
            style: Text.Outline
            styleColor: "#4a2500"
        }

        Label {
            objectName: "bestScoreText"
            Layout.fillWidth: true
            value: "بهترین امتیاز: " + Kit.grouped(root.controller.bestScore)
            size: 17
            bold: true
            centered: true
            color: Theme.muted
        }

        Button {
            objectName: "playButton"
            Layout.fillWidth: true
            Layout.topMargin: 10
            text: "بزن بریم!"
            size: 30
            silent: true
            onClicked: { root.controller.PlayButtonSound(); root.play() }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 10
            visible: !root.settingsShown

            Button {
                objectName: "upgradeButton"
                Layout.fillWidth: true
                text: "ارتقا"
                picture: "shooter/wheel"
                tone: Theme.blue
                size: 19
                silent: true
                onClicked: { root.controller.PlayButtonSound(); root.controller.UpgradeBtn() }
            }

            Button {
                objectName: "characterButton"
                Layout.fillWidth: true
                text: "شخصیت‌ها"
                picture: "shooter/character1"
                tone: Theme.pink
                size: 19
                silent: true
                onClicked: { root.controller.PlayButtonSound(); root.controller.CharacterBtn() }
            }

            Candy {
                objectName: "settingButton"
                implicitWidth: 56
                implicitHeight: 56
                text: "تنظیمات"
                tone: Theme.violet
                silent: true
                onClicked: { root.controller.PlayButtonSound(); root.settingsShown = true }

                Icon { anchors.centerIn: parent; name: "settings"; size: 28 }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 10
            visible: root.settingsShown

            Candy {
                id: sound

                objectName: "soundButton"
                Layout.fillWidth: true
                implicitHeight: 56
                text: root.controller.muted ? "صدا خاموشه" : "صدا روشنه"
                tone: root.controller.muted ? Theme.quiet : Theme.green
                silent: true
                onClicked: { root.controller.PlayButtonSound(); root.controller.ToggleSound() }

                Row {
                    anchors.centerIn: parent
                    spacing: 8

                    Icon { name: root.controller.muted ? "volume_off" : "volume_up"; size: 26 }
                    Title { value: sound.text; size: 19 }
                }
            }

            Candy {
                objectName: "settingsBackButton"
                implicitWidth: 56
                implicitHeight: 56
                text: "برگشت"
                tone: Theme.violet
                silent: true
                onClicked: { root.controller.PlayButtonSound(); root.settingsShown = false }

                Icon { anchors.centerIn: parent; name: "arrow_forward"; size: 28 }
            }
        }
    }
}
