import QtQuick
import QtQuick.Layouts
import Velqora.Menu
import Velqora.Platform
import Velqora.Ui

// Lights up one control of the home screen at a time, and explains it.
Item {
    id: root

    required property CoachMarks marks
    // The controls, by the names that the pages call them.
    required property var targets
    readonly property Item target: targets[marks.page.target]
    readonly property rect spot: {
        // Summed by hand, since mapping functions do not follow a layout that changes.
        let x = 0, y = 0
        for (let item = target; item && item !== parent.parent; item = item.parent) {
            x += item.x
            y += item.y
        }
        return Qt.rect(x - 6, y - 6, target.width + 12, target.height + 12)
    }
    property real cardHeight: 0
    readonly property bool cardBelow: spot.y + spot.height + 64 + cardHeight < height

    objectName: "coachMarks"
    anchors.fill: parent
    visible: marks.running

    // They cover home, whose back key would offer to leave.
    BackCatcher { active: root.marks.running; hint: "برای ادامه، دکمه‌ی «" + root.marks.page.button + "» را بزنید." }

    // Only a newcomer sees them, so they are made when they start.
    Loader {
        anchors.fill: parent
        active: root.marks.running

        sourceComponent: Item {
            // Each page, and each return to the screen, fades the card in again.
            readonly property Item lit: root.target
            readonly property bool shown: root.visible

            Component.onCompleted: fadeIn.restart()
            onLitChanged: fadeIn.restart()
            onShownChanged: fadeIn.restart()

            InputBlocker {}

            // The border of this frame is the shade, and its inside the hole.
            Rectangle {
                readonly property real reach: root.height

                x: root.spot.x - reach
                y: root.spot.y - reach
                width: root.spot.width + 2 * reach
                height: root.spot.height + 2 * reach
                radius: reach + 24
                color: "transparent"
                border.color: Theme.dim
                border.width: reach
            }

            Rectangle {
                x: root.spot.x
                y: root.spot.y
                width: root.spot.width
                height: root.spot.height
                radius: 24
                color: "transparent"
                border.color: Theme.gold.top
                border.width: 3
            }

            Picture {
                property real bob

                x: root.spot.x + (root.spot.width - width) / 2
                y: root.cardBelow ? root.spot.y + root.spot.height - 6 + bob : root.spot.y - height + 6 - bob
                name: root.cardBelow ? "👆" : "👇"
                size: 54

                SequentialAnimation on bob {
                    running: root.visible
                    loops: Animation.Infinite

                    NumberAnimation { to: 12; duration: 420; easing.type: Easing.InOutSine }
                    NumberAnimation { to: 0; duration: 420; easing.type: Easing.InOutSine }
                }
            }

            Rectangle {
                id: card

                x: 28
                y: root.cardBelow ? root.spot.y + root.spot.height + 62 : root.spot.y - 62 - height
                width: root.width - 2 * x
                height: column.implicitHeight + 2 * Theme.margin
                radius: Theme.largeRadius
                color: Theme.paper
                onHeightChanged: root.cardHeight = height

                NumberAnimation {
                    id: fadeIn

                    target: card
                    property: "opacity"
                    from: 0
                    to: 1
                    duration: 2000
                    easing.type: Easing.OutQuad
                }

                ColumnLayout {
                    id: column

                    anchors.centerIn: parent
                    width: card.width - 2 * Theme.margin
                    spacing: 8

                    RowLayout {
                        spacing: 10

                        Picture { name: root.marks.page.emoji }
                        Title { Layout.fillWidth: true; value: root.marks.page.title; color: Theme.ink }
                        Chip { value: (root.marks.index + 1) + " از " + root.marks.count; tone: Theme.violet }
                    }

                    Paragraph { value: root.marks.page.text; color: Theme.ink }

                    Button {
                        objectName: "nextMarkButton"
                        Layout.fillWidth: true
                        text: root.marks.page.button
                        onClicked: root.marks.nextTutorial()
                    }
                }
            }
        }
    }
}
