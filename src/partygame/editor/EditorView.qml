import QtQuick
import QtQuick.Layouts
import Velqora.Core
import Velqora.PartyGame
import Velqora.Ui

Page {
    id: root

    required property EditorCanvas controller

    title: controller.editing ? "ویرایش سؤال" : "سؤال جدید"
    actions: BalancePill { text: "سکه"; amount: Player.coins; enabled: false }
    onBack: controller.backButton()

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        Tabs {
            objectName: "kind"
            Layout.fillWidth: true
            titles: ["حقیقت", "جرئت"]
            current: root.controller.dare ? 1 : 0
            onChosen: index => root.controller.dare = index === 1
        }

        TextField {
            objectName: "statementInput"
            Layout.fillWidth: true
            Layout.preferredHeight: 140
            entry: root.controller.statementInput
            placeholder: root.controller.dare ? "چه کاری باید انجام بده؟" : "چی ازش بپرسیم؟"
            size: 18
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Notice {
                anchors.centerIn: parent
                width: parent.width - 60
                visible: parent.height > implicitHeight
                picture: root.controller.dare ? "😈" : "😇"
                text: "یه چیزی بنویس که همه رو بخندونه و کسی رو ناراحت نکنه."
            }
        }

        Button {
            objectName: "saveButton"
            Layout.fillWidth: true
            text: root.controller.price > 0 ? "ذخیره با " + root.controller.price : "ذخیره"
            picture: root.controller.price > 0 ? Theme.coin : ""
            onClicked: root.controller.saveQuestion()
        }
    }
}
