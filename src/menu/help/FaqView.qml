import QtQuick
import QtQuick.Layouts
import Velqora.Menu
import Velqora.Ui

Page {
    id: root

    required property FAQcontroller controller

    title: "سوال‌های پرتکرار"
    onBack: controller.close()

    ScrollColumn {
        anchors.fill: parent
        spacing: 10

        RowLayout {
            spacing: Theme.gap

            Picture { name: "🦉"; size: 76 }

            Rectangle {
                Layout.fillWidth: true
                implicitHeight: welcome.implicitHeight + 20
                radius: Theme.radius
                color: Theme.paper

                Paragraph {
                    id: welcome

                    anchors.centerIn: parent
                    width: parent.width - 24
                    value: "سوالی داری؟ یکی از دسته‌ها رو باز کن؛ جوابش همین‌جاست."
                    size: 14
                    color: Theme.ink
                }
            }
        }

        Repeater {
            model: root.controller.categories

            FaqCategory {
                Layout.fillWidth: true
                expanded: root.controller.openCategory === index
                onToggled: root.controller.animateHeightCategory(index)
            }
        }
    }
}
