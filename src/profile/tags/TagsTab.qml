import QtQuick
import QtQuick.Layouts
import Velqora.Profile
import Velqora.Ui

ScrollColumn {
    id: root

    required property TagEditor editor

    Card {
        Layout.fillWidth: true
        implicitHeight: mine.implicitHeight + 2 * Theme.gap

        ColumnLayout {
            id: mine

            x: Theme.gap
            y: Theme.gap
            width: parent.width - 2 * Theme.gap
            spacing: 4

            RowLayout {
                spacing: 8

                Picture { name: "🏷️"; size: 30 }

                Title { Layout.fillWidth: true; value: "تگ‌های من"; size: 20 }

                Chip {
                    objectName: "tagCount"
                    value: root.editor.chosen.count + " از " + root.editor.limit
                    tone: Theme.violet
                    size: 13
                }
            }

            Paragraph {
                Layout.minimumHeight: Theme.touchTarget
                visible: root.editor.chosen.count === 0
                value: "چند تا تگ بردار تا هم‌سلیقه‌هات پیدات کنن!"
                size: 14
                centered: true
            }

            TagFlow {
                objectName: "Paneltags"

                Repeater {
                    model: root.editor.chosen

                    TagButton { objectName: "myTag" + index; icon: "close"; onClicked: root.editor.removeTag(index) }
                }
            }
        }
    }

    Title { Layout.fillWidth: true; value: "به چی علاقه داری؟"; size: 20; centered: true }

    TagFlow {
        Repeater {
            model: root.editor.presets

            TagButton {
                readonly property bool taken: root.editor.chosenNames.includes(name)

                objectName: "presetTag" + index
                icon: taken ? "check" : "add"
                opacity: taken ? 0.4 : 1
                silent: true
                onClicked: root.editor.addTag(index)
            }
        }
    }

    component TagFlow: Flow {
        Layout.fillWidth: true
        add: Transition {
            NumberAnimation { property: "scale"; from: 0.4; to: 1; duration: 240; easing.type: Easing.OutBack }
        }
    }
}
