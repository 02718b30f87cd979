import QtQuick
import QtQuick.Layouts
import Velqora.PartyGame
import Velqora.Ui

Panel {
    id: root

    required property QuestionSelection controller

    objectName: "popupPanel"
    open: controller.asking
    closable: false
    backHint: "یکی از دو دکمه‌ی پایین را بزنید: «" + (controller.dare ? "انجام داد" : "جواب داد") + "» یا «جا زد!»"

    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        spacing: 14

        Picture { objectName: "popupTruthEffectPanel"; visible: !root.controller.dare; name: "😇"; size: 52 }

        Title {
            value: root.controller.verbal ? "شفاهی" : root.controller.dare ? "جرئت" : "حقیقت"
            size: 36
            color: root.controller.verbal ? Theme.orange.top : root.controller.dare ? Theme.pink.top : Theme.blue.top
        }

        Picture {
            objectName: "popupDareEffectPanel"
            visible: root.controller.dare || root.controller.verbal
            name: "😈"
            size: 52
        }
    }

    RowLayout {
        spacing: 10

        Avatar { avatar: root.controller.avatar; size: 44 }
        Label { Layout.fillWidth: true; value: root.controller.playerName; isName: true; size: 17; bold: true }
        Chip { objectName: "isCustomeIconImage"; visible: root.controller.custom; value: "سؤال خودتون"; tone: Theme.violet }
    }

    QuestionCard { Layout.fillWidth: true; statement: root.controller.chosenStatement }

    RowLayout {
        spacing: Theme.gap

        Button {
            objectName: "okButton"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            text: root.controller.dare ? "انجام داد" : "جواب داد"
            tone: Theme.green
            onClicked: root.controller.click_ok()
        }

        Button {
            objectName: "noButton"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            text: "جا زد!"
            tone: Theme.pink
            onClicked: root.controller.click_no()
        }
    }
}
