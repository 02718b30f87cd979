import QtQuick
import QtQuick.Layouts
import Velqora.Core
import Velqora.Ui

Page {
    id: root

    required property Spalsh controller
    readonly property int step: controller.step
    readonly property bool working: step !== Spalsh.Retry && step !== Spalsh.Banned

    hasHeader: false

    ColumnLayout {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -90
        spacing: 0

        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            Layout.bottomMargin: 18
            implicitWidth: 230
            implicitHeight: 230
            radius: 115
            border.color: Theme.gold.top
            border.width: 6
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.pink.top }
                GradientStop { position: 1; color: Theme.pink.bottom }
            }

            Picture {
                anchors.centerIn: parent
                name: Kit.bottle(0)
                size: 196

                RotationAnimation on rotation {
                    running: root.visible && root.step === Spalsh.Loading
                    from: 30
                    to: 750
                    duration: 2200
                    easing.type: Easing.OutCubic
                    alwaysRunToEnd: true
                    loops: Animation.Infinite
                }
            }
        }

        Title { Layout.alignment: Qt.AlignHCenter; value: "Velqora"; size: 54; color: Theme.gold.top }
        Title { Layout.alignment: Qt.AlignHCenter; value: "جرئت یا حقیقت؟"; size: 24 }
    }

    ColumnLayout {
        objectName: "panel_progress"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 28
        visible: root.working
        spacing: 18

        Paragraph { objectName: "text_info"; value: root.controller.tip; centered: true }

        ProgressBar {
            Layout.fillWidth: true
            value: root.step === Spalsh.Starting ? 0 : 1

            Behavior on value { NumberAnimation { duration: 1500; easing.type: Easing.OutCubic } }
        }
    }

    overlay: [
        Panel {
            objectName: "panel_try"
            open: root.step === Spalsh.Retry
            title: "وصل نشدیم!"
            picture: "📡"
            closable: false
            backHint: "برای ادامه، دکمه‌ی «تلاش دوباره» را بزنید."

            Paragraph { value: "اینترنتت رو چک کن و یه بار دیگه امتحان کن."; centered: true }

            Button {
                objectName: "tryAgainButton"
                Layout.fillWidth: true
                text: "تلاش دوباره"
                onClicked: root.controller.tryAgain()
            }
        },
        Panel {
            objectName: "panel_haker"
            open: root.step === Spalsh.Banned
            title: "این حساب بسته شده"
            picture: "⛔"
            closable: false

            Paragraph {
                value: "این حساب به‌خاطر زیر پا گذاشتن قوانین مسدود شده، یا به دستگاه دیگه‌ای وصله. "
                       + "اگه فکر می‌کنی اشتباهی شده، به پشتیبانی خبر بده."
                centered: true
            }
        },
        LoginPanel { controller: root.controller }
    ]
}
