import QtQuick
import QtQuick.Layouts
import Velqora.Core
import Velqora.Menu
import Velqora.Ui

Page {
    id: root

    required property TutorialManager controller
    readonly property int step: controller.step
    readonly property var pages: controller.massages
    readonly property var page: pages[step]
    readonly property var satellites: [
        [Kit.avatar(0), Kit.avatar(1), Kit.avatar(2), Kit.avatar(3), Kit.avatar(4), Kit.avatar(5)],
        ["😂", "🎤", "😍", Kit.pet(0, false), "🤝", "🔥"],
        [Theme.coin, "🎡", "🎁", Theme.plus, "axe/axe", "🎯"],
        ["✨", "👑", "🎈"],
        ["🎂", "🏠", "🌙"],
        [Theme.coin, "🎁", Theme.coin, "🎉", Theme.coin, "🤝"]
    ]

    hasHeader: false

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        Row {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 8
            spacing: 6

            Repeater {
                model: root.pages.length

                Rectangle {
                    required property int index

                    width: index === root.step ? 30 : 10
                    height: 10
                    radius: 5
                    color: index <= root.step ? Theme.gold.top : Theme.outline

                    Behavior on width { NumberAnimation { duration: 200 } }
                }
            }
        }

        Showcase {
            Layout.fillWidth: true
            Layout.fillHeight: true
            // The keyboard may leave it too little room to be recognised.
            opacity: height < 60 ? 0 : 1
            picture: root.step === TutorialManager.Name ? Kit.avatar(root.controller.avatar)
                                                        : root.page.emoji ?? root.page.drawing
            satellites: root.satellites[root.step]
            tone: Theme.accent(root.step)
            spins: root.step === TutorialManager.Party
        }

        Title { objectName: "heading"; Layout.fillWidth: true; value: root.page.title; size: 30; centered: true }

        Paragraph {
            Layout.minimumHeight: root.step < TutorialManager.Name ? 130 : 0
            visible: Kit.keyboardHeight === 0
            value: root.page.text
            size: 16
            centered: true
            verticalAlignment: Text.AlignTop
        }

        ColumnLayout {
            visible: root.step === TutorialManager.Name
            spacing: 8

            AvatarPicker {
                objectName: "avatar"
                Layout.fillWidth: true
                current: root.controller.avatar
                onChosen: index => root.controller.avatar = index
            }

            TextField {
                objectName: "inputname"
                Layout.fillWidth: true
                entry: root.controller.inputname
                placeholder: "اسمت رو بنویس"
            }

            Label {
                objectName: root.controller.nameTaken ? "Text_error" : "keptName"
                Layout.fillWidth: true
                value: root.controller.nameTaken ? "این اسم رو یکی دیگه برداشته؛ یه اسم دیگه امتحان کن."
                                                 : "اگه خالی بذاری، اسمت " + Kit.isolated(Player.name) + " می‌مونه."
                size: 13
                color: root.controller.nameTaken ? Theme.negative : Theme.faint
                centered: true
                latinDigits: true
            }
        }

        PublicDataFields { visible: root.step === TutorialManager.PublicData; form: root.controller.publicData }

        RowLayout {
            visible: root.step === TutorialManager.Invite
            spacing: 8

            TextField {
                objectName: "inputInvitCode"
                Layout.fillWidth: true
                entry: root.controller.inputInvitCode
                placeholder: "کد دعوت"
            }

            Button {
                objectName: "pasteButton"
                text: "چسباندن"
                picture: "📋"
                tone: Theme.blue
                size: 17
                onClicked: root.controller.onPasteCode()
            }
        }

        Button {
            objectName: "nextButton"
            Layout.fillWidth: true
            Layout.topMargin: 8
            text: root.page.button
            size: 24
            onClicked: root.controller.click()
        }
    }
}
