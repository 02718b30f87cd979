import QtQuick
import QtQuick.Layouts
import Velqora.Core
import Velqora.PartyGame
import Velqora.Ui

Page {
    id: root

    required property ScoreManager controller

    hasHeader: false
    backHint: "یکی از دو دکمه‌ی «یه دست دیگه» یا «خانه» را بزنید."
    onOpenChanged: if (open) burst.play()

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        Picture {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 8
            z: 1
            name: "🏆"
            size: 96

            Burst { id: burst; anchors.centerIn: parent }
        }

        Title { Layout.fillWidth: true; value: "جدول امتیازها"; size: 28; centered: true }

        StateList {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 6
            rows: root.controller.ranking
            delegate: ScorePlayerItem {}
        }

        NativeAdView { Layout.fillWidth: true; item: root.controller.advert }

        RowLayout {
            spacing: Theme.gap

            Button {
                objectName: "retryMatchButton"
                Layout.fillWidth: true
                text: "یه دست دیگه"
                onClicked: root.controller.onRetryButton()
            }

            Button {
                objectName: "menuButton"
                Layout.preferredWidth: 120
                text: "خانه"
                tone: Theme.quiet
                onClicked: root.controller.onMenuButton()
            }
        }
    }
}
