import QtQuick
import QtQuick.Layouts
import Velqora.Economy
import Velqora.Ui

Page {
    id: root

    required property DailyManager controller
    readonly property bool claimable: controller.ready && !controller.claimWait.running
                                      && root.todaySlot.state === 1
    readonly property var todaySlot: controller.days[(controller.today - 1) % 7] || {}

    title: "جایزه روزانه"
    onBack: controller.close()

    ScrollColumn {
        anchors.fill: parent
        visible: root.controller.ready
        spacing: 14

        Card {
            Layout.fillWidth: true
            implicitHeight: 64

            RowLayout {
                anchors.fill: parent
                anchors.margins: 12
                spacing: 10

                Picture { name: "🗓️"; size: 38 }

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 0

                    Title { value: "روز " + root.controller.today + " از ۱۴"; size: 20 }
                    Label {
                        value: root.claimable ? "جایزه امروزت آماده‌ست، بگیرش!"
                                              : "هر روز بیا و سکه‌هات رو جمع کن"
                        color: Theme.muted
                        size: 13
                    }
                }

                Chip {
                    objectName: "claimTimer"
                    visible: root.controller.claimWait.running
                    value: "⏰ " + root.controller.claimWait.text
                    tone: Theme.quiet
                    size: 15
                }
            }
        }

        Grid {
            id: calendar

            Layout.fillWidth: true
            columns: 4
            spacing: 8

            Repeater {
                model: root.controller.days

                DaySlot {
                    required property var modelData
                    required property int index

                    objectName: "daySlot" + (index + 1)
                    width: (calendar.width - 3 * calendar.spacing) / 4
                    day: modelData.day
                    coins: modelData.coins
                    phase: modelData.state
                    today: modelData.day === root.controller.today
                    onClicked: root.controller.clickDailyCoin()
                }
            }
        }

        Button {
            objectName: "claimButton"
            Layout.fillWidth: true
            enabled: root.claimable
            text: root.claimable ? "دریافت " + root.todaySlot.coins + " سکه"
                                 : root.todaySlot.state === 0 ? "امروز گرفتی، فردا بیا!" : "فردا دوباره بیا"
            picture: root.claimable ? Theme.coin : ""
            onClicked: root.controller.clickDailyCoin()
        }

        Title { value: "بسته‌ی ویژه‌ی امروز"; size: 20 }

        ListView {
            id: bundles

            Layout.fillWidth: true
            implicitHeight: 178
            orientation: ListView.Horizontal
            spacing: 10
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: root.controller.bundles
            onCountChanged: positionViewAtIndex(root.controller.offeredSlot - 1, ListView.Center)

            Connections {
                target: root.controller
                function onChanged() { bundles.positionViewAtIndex(root.controller.offeredSlot - 1, ListView.Center) }
            }

            delegate: BundleSlot {
                required property var modelData

                objectName: "bundleSlot" + modelData.slot
                height: bundles.height
                day: modelData.day
                coins: modelData.coins
                messages: modelData.messages
                price: modelData.price
                phase: modelData.state
                onBought: root.controller.ProductPurchase(modelData.slot)
            }
        }

        Card {
            Layout.fillWidth: true
            implicitHeight: video.implicitHeight + 24

            ColumnLayout {
                id: video

                anchors.fill: parent
                anchors.margins: 12
                spacing: 8

                RowLayout {
                    spacing: 8

                    Picture { name: "🎬"; size: 34 }

                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 0

                        Title { value: "ویدیوی روزانه"; size: 18 }
                        Label {
                            Layout.fillWidth: true
                            value: "هفت روز پشت هم ببین، ۱۵ تا ۳۰ سکه جایزه بگیر"
                            color: Theme.muted
                            size: 12
                            wrapMode: Text.Wrap
                        }
                    }
                }

                RowLayout {
                    spacing: 8

                    ProgressBar {
                        Layout.fillWidth: true
                        value: root.controller.streak / 7
                        tone: Theme.pink
                    }
                    Label {
                        objectName: "streakText"
                        value: "روز " + root.controller.streak + " از 7"
                        bold: true
                    }
                }

                Button {
                    objectName: "videoButton"
                    Layout.fillWidth: true
                    enabled: root.controller.videoReady
                    tone: Theme.blue
                    text: root.controller.videoReady ? "تماشای ویدیو" : "ویدیوی بعدی " + root.controller.videoWait.text
                    size: 18
                    onClicked: root.controller.click_rewrad_video()
                }
            }
        }
    }

    Spinner { anchors.centerIn: parent; visible: !root.controller.ready }
}
