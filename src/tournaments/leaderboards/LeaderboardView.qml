import QtQuick
import QtQuick.Layouts
import Velqora.Core
import Velqora.Tournaments
import Velqora.Ui

Page {
    id: root

    required property Leaderboardmanager controller
    // In the order of the boards' numbers, which count from 1.
    readonly property var boards: [
        { title: "محبوب‌ترین‌ها", picture: "❤️", unit: "❤️" },
        { title: "برترین‌های تورنومنت", picture: "🏆", unit: "⭐" },
        { title: "پرترین انبارها", picture: "🎒", unit: Kit.bottle(0) },
        { title: "برترین‌های تبر", picture: "🪓", unit: "🎯" },
        { title: "شکارچی‌های موش", picture: "mouse", unit: "mouse" },
        { title: "برترین اعضای کلن‌ها", picture: Kit.pet(1), unit: "🧪", ownTint: "black" },
        { title: "برترین کلن‌ها", picture: "🏰", unit: "🧪", hasPeriods: true }
    ]
    readonly property var board: boards[controller.board - 1]

    title: board.title
    onBack: controller.close()

    actions: IconButton {
        objectName: "btnhelp"
        text: "راهنما"
        icon: "help_outline"
        onClicked: root.controller.showHelp()
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 10

        RowLayout {
            spacing: 6

            Repeater {
                model: root.boards

                Candy {
                    id: choice

                    required property int index
                    required property var modelData

                    objectName: "board" + (index + 1)
                    Layout.fillWidth: true
                    implicitHeight: 50
                    radius: 14
                    text: modelData.title
                    tone: root.controller.board === index + 1 ? Theme.gold : Theme.quiet
                    onClicked: root.controller.openBoard(index + 1)

                    Picture { anchors.centerIn: parent; name: choice.modelData.picture; size: 32 }
                }
            }
        }

        Tabs {
            objectName: "period"
            Layout.fillWidth: true
            visible: root.board.hasPeriods ?? false
            titles: ["روزانه", "هفتگی", "ماهانه"]
            current: root.controller.clanPeriod
            onChosen: index => root.controller.click_tab_search(index)
        }

        Podium {
            Layout.fillWidth: true
            places: root.controller.podium
            prizes: root.controller.prizes
            unit: root.board.unit
            onChosen: rank => root.controller.detailUser(rank)
        }

        BoardList {
            Layout.fillWidth: true
            Layout.fillHeight: true
            rows: root.controller.rows
            unit: root.board.unit
            ownTint: root.board.ownTint ?? "magenta"
            emptyPicture: root.board.picture
            emptyText: root.controller.podium.count > 0 ? "هنوز کلی جا تو جدول هست!"
                                                        : "هنوز کسی تو این جدول نیست. اولین نفر باش!"
            onChosen: rank => root.controller.detailUser(rank)
        }

        OwnRow {
            objectName: "RowMe"
            Layout.fillWidth: true
            visible: root.controller.ranked
            rank: root.controller.myRank
            score: root.controller.myScore
            unit: root.board.unit
        }
    }
}
