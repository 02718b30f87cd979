import QtQuick
import QtQuick.Layouts
import Velqora.Tournaments
import Velqora.Ui

// How the axe game is played, and what each target does.
Panel {
    id: root

    required property EndlessController controller
    property int page: 0

    objectName: "HelpPanel"
    open: controller.help
    title: page === 0 ? "تبر رو پرت کن!" : "هدف‌ها"
    picture: page === 0 ? "axe/axe" : ""
    onOpenChanged: page = 0
    onDismissed: controller.closePanelHelp()

    Paragraph {
        Layout.fillWidth: true
        visible: root.page === 0
        value: "هر جا زیر نوار بالا بزنی، یه تبر همون‌جا پرت می‌شه. هدف‌ها از دو طرف رد می‌شن؛ جلوتر از هدف بزن تا تبر بهش برسه.\n"
               + "۳ تبر داری و هر تبری که به دیوار بخوره، از دستت می‌ره. با تموم شدن تبرها یا وقت، دور تموم می‌شه.\n"
               + "۳ ضربه امتیازدار پشت سر هم بزنی، تبرت آتیشی می‌شه و هر ضربه‌ش ۵ امتیاز داره!"
        size: 14
    }

    GridLayout {
        Layout.fillWidth: true
        visible: root.page === 1
        columns: 1
        rowSpacing: 4

        Repeater {
            model: root.controller.kinds

            RowLayout {
                required property string picture
                required property string text

                Layout.fillWidth: true
                spacing: 10

                Picture { name: parent.picture; size: 36 }
                Label { Layout.fillWidth: true; value: parent.text; size: 13; wrapMode: Text.Wrap }
            }
        }
    }

    Button {
        objectName: "helpNext"
        Layout.fillWidth: true
        text: root.page === 0 ? "هدف‌ها رو ببینم" : "فهمیدم، بریم!"
        size: 19
        onClicked: root.page === 0 ? root.page = 1 : root.controller.closePanelHelp()
    }
}
