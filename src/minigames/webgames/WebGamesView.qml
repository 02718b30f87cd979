import QtQuick
import QtQuick.Layouts
import Velqora.Minigames
import Velqora.Ui

Page {
    id: root

    required property OnlineHtmlGame controller

    title: "جعبه بازی"
    onBack: controller.leave()

    ScrollColumn {
        anchors.fill: parent

        Label {
            Layout.fillWidth: true
            value: "پونزده تا بازی کوچولو و باحال، بدون نصب! یکی رو انتخاب کن و رکوردت رو بزن."
            size: 15
            color: Theme.muted
            wrapMode: Text.Wrap
        }

        GridLayout {
            Layout.fillWidth: true
            columns: 3
            rowSpacing: Theme.gap
            columnSpacing: Theme.gap

            Repeater {
                model: root.controller.games

                Tile {
                    required property int index
                    required property var modelData

                    objectName: "game" + index
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    implicitHeight: 118
                    text: modelData.title
                    picture: modelData.emoji
                    tone: Theme.accent(index)
                    onClicked: root.controller.click_game(index)
                }
            }
        }
    }
}
