import QtQuick
import QtQuick.Layouts
import Velqora.Core
import Velqora.Economy
import Velqora.Platform
import Velqora.Ui

View {
    id: root

    required property FullScreenAdvert controller
    readonly property bool playing: controller.countdown.running

    anchors.fill: parent
    covers: true

    InputBlocker {}

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.blue.bottom }
            GradientStop { position: 1; color: Theme.skyMiddle }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.margin
        spacing: Theme.gap

        RowLayout {
            Layout.minimumHeight: Theme.touchTarget
            spacing: Theme.gap

            IconButton {
                objectName: "closeButton"
                visible: root.controller.rewarded || !root.playing
                text: "بستن"
                icon: "close"
                onClicked: root.controller.dismiss()
            }

            Label {
                objectName: root.playing ? "playingNote" : "finishedNote"
                Layout.fillWidth: true
                value: root.playing ? `${root.controller.countdown.seconds} ثانیه تا پایان` : "تموم شد، می‌تونی ببندی!"
                bold: true
            }

            AdvertMark { size: 14 }
        }

        ProgressBar {
            Layout.fillWidth: true
            implicitHeight: 8
            value: 1 - root.controller.countdown.seconds / root.controller.length
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Rays { anchors.centerIn: parent; size: 380; turning: root.playing }

            Picture {
                anchors.centerIn: parent
                name: root.controller.advert.picture
                size: 190

                SequentialAnimation on scale {
                    running: root.visible && root.playing
                    loops: Animation.Infinite

                    NumberAnimation { to: 1.1; duration: 700; easing.type: Easing.InOutSine }
                    NumberAnimation { to: 1; duration: 700; easing.type: Easing.InOutSine }
                }
            }
        }

        Title { Layout.fillWidth: true; value: root.controller.advert.headline; size: 36; centered: true }
        Paragraph { value: root.controller.advert.description; size: 17; centered: true }

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: Theme.gap

            Picture { name: root.controller.advert.icon; size: 32 }
            Label { value: root.controller.advert.advertiser; bold: true }
        }

        Button {
            objectName: "ctaButton"
            Layout.fillWidth: true
            Layout.margins: Theme.margin
            Layout.bottomMargin: 40
            text: root.controller.advert.callToAction
            size: 26
            onClicked: root.controller.followLink()
        }
    }
}
