import QtQuick
import QtQuick.Layouts
import Velqora.Economy
import Velqora.Ui

Page {
    id: root

    required property SpinnerGame controller

    title: "فرفره"
    onBack: controller.closepanelSpinner()
    overlay: Burst { id: burst; anchors.centerIn: parent }

    Connections {
        target: root.controller

        function onWonChanged() {
            if (root.controller.won)
                burst.play()
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gap

            Chip {
                objectName: "Countdoor"
                value: "تعداد دور : " + root.controller.turns + " از " + root.controller.target
                tone: Theme.blue
                size: 16
            }

            Item { Layout.fillWidth: true }

            Chip {
                objectName: "CountCharkhesh"
                value: root.controller.swipesLeft + " بار چرخش"
                tone: root.controller.swipesLeft > 0 ? Theme.violet : Theme.pink
                size: 16
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            ProgressBar {
                objectName: "SliderSpinner"
                Layout.fillWidth: true
                value: root.controller.turns / Math.max(1, root.controller.target)
                tone: Theme.green
            }

            Picture {
                objectName: "tik"
                name: "✅"
                size: 28
                opacity: root.controller.targetPassed ? 1 : 0.2
            }
        }

        Item {
            id: field

            Layout.fillWidth: true
            Layout.fillHeight: true

            SpinnerToy {
                objectName: "spinner"
                anchors.centerIn: parent
                width: Math.min(parent.width, parent.height) * 0.86
                rotation: root.controller.rotation
            }

            Picture {
                id: finger

                property real travel

                objectName: "panelfingger"
                x: field.width * (0.65 - 0.3 * travel) - width / 2
                y: parent.height - height
                name: "👆"
                size: 44
                visible: root.controller.hintShown && !root.controller.won

                NumberAnimation on travel {
                    running: finger.visible
                    loops: Animation.Infinite
                    from: 0
                    to: 1
                    duration: 1200
                    easing.type: Easing.InOutCubic
                }
            }

            MouseArea {
                property real pressX

                objectName: "swipeArea"
                anchors.fill: parent
                preventStealing: true
                onPressed: (mouse) => pressX = mapToItem(root, mouse.x, 0).x
                // The canvas is mirrored, so a swipe is measured in the page's own coordinates.
                onReleased: (mouse) => root.controller.swipe(mapToItem(root, mouse.x, 0).x - pressX, root.width)
            }
        }

        Label {
            Layout.fillWidth: true
            value: root.controller.won ? "ایول! ماموریت فرفره انجام شد 🎉"
                                       : "انگشتت رو تند به چپ یا راست بکش تا فرفره بچرخه. دورها رو به هدف برسون!"
            size: 15
            color: Theme.muted
            centered: true
            wrapMode: Text.Wrap
        }

        Button {
            objectName: "AdsSpinner"
            Layout.fillWidth: true
            visible: root.controller.advertOffered
            text: "ویدیو ببین، یه چرخش دیگه بگیر"
            picture: "🎬"
            tone: Theme.pink
            onClicked: root.controller.click_spinner_video()
        }
    }
}
