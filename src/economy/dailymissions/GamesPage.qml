import QtQuick
import QtQuick.Layouts
import Velqora.Economy
import Velqora.Ui

// Little games that count towards the missions.
ScrollColumn {
    id: root

    required property MissionController controller

    spacing: 10

    Label {
        Layout.fillWidth: true
        value: "هر بازی که ببری، یه قدم به جایزه‌ی ماموریت‌ها نزدیک‌تر می‌شی!"
        color: Theme.muted
        wrapMode: Text.Wrap
        centered: true
    }

    GridLayout {
        Layout.fillWidth: true
        columns: 2
        rowSpacing: 12
        columnSpacing: 12

        Repeater {
            model: [
                { name: "scratchButton", screen: "scratchGame", text: "حدس عدد", note: "کارت رو بخراش", picture: "🎫" },
                { name: "colorButton", screen: "colorGame", text: "چه رنگی؟", note: "رنگ درست رو بزن", picture: "🎨" },
                { name: "spinnerButton", screen: "spinnerGame", text: "اسپینر", note: "بچرخون و ببر", picture: "🌀" },
                { name: "codeButton", screen: "codeGame", text: "رمز ۵ رقمی", note: "رمز رو پیدا کن", picture: "🔐" },
                { name: "paperButton", screen: "rockPaperScissors", text: "سنگ کاغذ قیچی", note: "کامپیوتر رو شکست بده", picture: "✌️" }
            ]

            Tile {
                required property var modelData
                required property int index

                objectName: modelData.name
                Layout.fillWidth: true
                Layout.columnSpan: index === 4 ? 2 : 1
                implicitHeight: 150
                text: modelData.text
                note: modelData.note
                picture: modelData.picture
                tone: Theme.accent(index)
                onClicked: root.controller.openGame(modelData.screen)
            }
        }
    }
}
