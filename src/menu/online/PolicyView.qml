import QtQuick
import QtQuick.Layouts
import Velqora.Menu
import Velqora.Ui

Sheet {
    id: root

    required property PolicyPanel controller

    title: controller.texts.title
    picture: controller.texts.emoji
    onDismissed: controller.close()

    Paragraph { value: root.controller.texts.intro; size: 14; centered: true }

    ScrollColumn {
        Layout.fillWidth: true
        Layout.preferredHeight: Math.min(implicitHeight, root.height - 420)
        spacing: 8

        Repeater {
            model: root.controller.texts.rules

            Card {
                id: row

                required property var modelData

                Layout.fillWidth: true
                implicitHeight: Math.max(52, wording.implicitHeight + 16)

                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 10
                    anchors.rightMargin: 10
                    spacing: 10

                    Picture { name: row.modelData.emoji; size: 32 }
                    Paragraph { id: wording; value: row.modelData.text; size: 13; color: Theme.text }
                }
            }
        }
    }

    RowLayout {
        spacing: Theme.gap

        Switch {
            id: tick

            objectName: "checkPolicy"
            text: root.controller.texts.checkbox
            onClicked: checked = !checked
        }

        Label { Layout.fillWidth: true; value: tick.text; bold: true }
    }

    Button {
        objectName: "policyButton"
        Layout.fillWidth: true
        text: root.controller.texts.button
        onClicked: root.controller.onPolicyButton(tick.checked)
    }
}
