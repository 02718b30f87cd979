import QtQuick
import QtQuick.Layouts
import Velqora.Core
import Velqora.Social
import Velqora.Ui

// The form that founds a clan: its name and its pet.
Card {
    id: root

    required property PanelGameOnline controller

    implicitHeight: form.implicitHeight + 24

    ColumnLayout {
        id: form

        anchors.fill: parent
        anchors.margins: 12
        spacing: 10

        RowLayout {
            spacing: 8

            Picture { name: "🏰"; size: 34 }
            Title { Layout.fillWidth: true; value: "کلن خودت رو بساز"; size: 19 }
            Chip { value: "از سطح ۴"; tone: Theme.violet }
        }

        TextField {
            objectName: "inputNameGroupGame"
            Layout.fillWidth: true
            entry: root.controller.inputNameGroupGame
            placeholder: "اسم کلن (۳ تا ۱۵ حرف)"
        }

        Label { value: "پت کلن رو انتخاب کن:"; size: 13; color: Theme.muted }

        Row {
            Layout.alignment: Qt.AlignHCenter
            spacing: 6

            Repeater {
                model: 6

                Pressable {
                    id: choice

                    required property int index
                    readonly property bool chosen: root.controller.picture === index

                    objectName: "petChoice" + index
                    text: "پت " + (index + 1)
                    width: 50
                    height: 56
                    onClicked: root.controller.ChangeAvatar(index)

                    Rectangle {
                        anchors.fill: parent
                        radius: 14
                        color: choice.chosen ? Theme.violet.bottom : Theme.well
                        border.width: choice.chosen ? 2 : 0
                        border.color: Theme.gold.top
                    }

                    Picture {
                        anchors.centerIn: parent
                        name: Kit.pet(choice.index)
                        size: 48
                        scale: choice.chosen ? 1.08 : 0.9

                        Behavior on scale { NumberAnimation { duration: 200; easing.type: Easing.OutBack } }
                    }
                }
            }
        }

        Button {
            objectName: "BtnSubmitGroup"
            Layout.fillWidth: true
            text: "بساز  " + root.controller.price + " " + Theme.coin
            size: 19
            onClicked: root.controller.BtnSubmitGroup()
        }
    }
}
