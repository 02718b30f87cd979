import QtQuick
import QtQuick.Layouts
import Velqora.PartyGame
import Velqora.Ui

Page {
    id: root

    required property QuestionBank controller

    title: "سؤال‌های خودم"
    onBack: controller.backButton()

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        Tabs {
            objectName: "filter"
            Layout.fillWidth: true
            titles: ["همه", "حقیقت", "جرئت"]
            current: root.controller.filter
            onChosen: index => root.controller.filter = index
        }

        StateList {
            objectName: "bankQuestContent"
            Layout.fillWidth: true
            Layout.fillHeight: true
            rows: root.controller.questions
            emptyPicture: "📝"
            emptyText: "هنوز سؤالی ننوشتی. یه حقیقت و یه جرئت بنویس تا بازی راه بیفته!"
            delegate: QuestBankItem {
                onEdited: root.controller.editQuestion(position)
                onDeleted: root.controller.showDeletePopup(position)
            }
        }

        RowLayout {
            spacing: Theme.gap

            Button {
                objectName: "startButton"
                Layout.fillWidth: true
                text: "شروع بازی"
                onClicked: root.controller.onStartButton()
            }

            Button {
                objectName: "newQuestionButton"
                Layout.fillWidth: true
                text: "سؤال جدید"
                tone: Theme.green
                onClicked: root.controller.addQuestion()
            }
        }
    }
}
