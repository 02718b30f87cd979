import QtQuick
import QtQuick.Layouts
import Velqora.Menu
import Velqora.Ui

Sheet {
    id: root

    required property ChoicePanel controller
    // In the order of their numbers.
    readonly property var boards: [
        { text: "محبوب‌ترین‌ها", picture: "❤️", tone: Theme.violet },
        { text: "تورنومنت", picture: "🏆", tone: Theme.orange },
        { text: "انبار بطری", picture: "bottles/11", tone: Theme.blue },
        { text: "تبر", picture: "🪓", tone: Theme.green },
        { text: "شکار موش", picture: "mouse", tone: Theme.pink },
        { text: "اعضای کلن‌ها", picture: "pets/1_closed", tone: Theme.blue },
        { text: "کلن‌ها", picture: "🏰", tone: Theme.violet }
    ]

    title: "برترین‌ها"
    picture: "🥇"
    onDismissed: controller.close()

    GridLayout {
        columns: 2
        rowSpacing: 10
        columnSpacing: 10

        Repeater {
            model: root.boards

            Candy {
                id: board

                required property int index
                required property var modelData

                objectName: "board" + (index + 1)
                Layout.fillWidth: true
                Layout.columnSpan: index === 0 ? 2 : 1
                implicitHeight: 98
                radius: 22
                text: modelData.text
                tone: modelData.tone
                onClicked: root.controller.home.doors.openBoard(index + 1)

                Picture { x: (board.width - width) / 2; y: 8; name: board.modelData.picture; size: 50 }
                Title { y: 59; width: board.width; value: board.text; size: 19; centered: true }
            }
        }
    }
}
