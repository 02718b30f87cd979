import QtQuick
import QtQuick.Layouts
import Velqora.Ui

Card {
    id: root

    required property int index
    required property var modelData
    property bool expanded: false
    property real unfolded: 0

    signal toggled

    implicitHeight: heading.height + unfolded * (answers.implicitHeight + 24)
    clip: unfolded > 0
    states: State {
        name: "expanded"
        when: root.expanded

        PropertyChanges { root.unfolded: 1 }
    }
    transitions: [
        Transition {
            to: "expanded"

            // Waits for the category that was open to fold.
            SequentialAnimation {
                PauseAnimation { duration: 200 }
                NumberAnimation { property: "unfolded"; duration: 500; easing.type: Easing.InOutSine }
            }
        },
        Transition {
            NumberAnimation { property: "unfolded"; duration: 200; easing.type: Easing.InOutSine }
        }
    ]

    Candy {
        id: heading

        objectName: "faqCategory" + (root.index + 1)
        width: root.width
        height: 64
        text: root.modelData.title
        tone: Theme.accent(root.index)
        onClicked: root.toggled()

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: Theme.gap
            anchors.rightMargin: Theme.gap
            spacing: Theme.gap

            Picture { name: root.modelData.emoji }
            Title { Layout.fillWidth: true; value: heading.text; size: 20 }
            Icon { name: "expand_more"; size: 28; rotation: 180 * root.unfolded }
        }
    }

    // Its many long paragraphs are laid out the first time the category opens, and kept.
    Loader {
        id: answers

        x: 14
        y: heading.height + 10
        width: root.width - 2 * x
        visible: root.unfolded > 0
        active: root.expanded || item !== null

        sourceComponent: ColumnLayout {
            spacing: Theme.gap

            Repeater {
                model: root.modelData.items

                ColumnLayout {
                    id: entry

                    required property var modelData

                    spacing: 0

                    Paragraph { value: entry.modelData.question; color: Theme.gold.top; bold: true }
                    Paragraph { value: entry.modelData.answer; size: 14 }
                }
            }
        }
    }
}
