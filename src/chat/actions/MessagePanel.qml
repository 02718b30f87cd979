import QtQuick
import QtQuick.Layouts
import Velqora.Chat
import Velqora.Ui

Item {
    id: root

    required property MessageActions actions
    property bool open: actions.open

    readonly property messageLook look: actions.look

    anchors.fill: parent

    component Action: Button {
        Layout.fillWidth: true
        Layout.preferredWidth: 100
        size: 17
    }

    Panel {
        objectName: "reportPanel"
        open: root.open
        onOpenChanged: face.shine()
        onDismissed: root.actions.closeReportPanel()

        Pressable {
            objectName: "report_avatar"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 14
            implicitWidth: face.size
            implicitHeight: face.size
            text: "دیدن تصویر"
            onClicked: root.actions.openavatar()

            FramedAvatar {
                id: face

                size: 84
                avatar: root.look.avatar
                photo: root.look.photo
                framed: root.look.framed
                crowned: root.look.vip
                effect: root.look.effect
            }
        }

        Title { objectName: "report_name"; Layout.fillWidth: true; value: root.look.name; isName: true; centered: true }

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: -Theme.gap
            spacing: 6

            Picture { visible: name !== ""; name: root.look.badge; size: 28 }
            Label { objectName: "report_Hami"; value: root.actions.tierName; color: Theme.muted; size: 14 }
            Picture { objectName: "adminBadge"; visible: root.actions.byAdmin; name: "badges/admin"; size: 28 }
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: Math.min(message.implicitHeight, 120) + 20
            radius: 16
            color: Theme.paper
            clip: true

            Paragraph {
                id: message

                x: Theme.gap
                y: 10
                width: parent.width - 2 * Theme.gap
                value: root.look.text
                color: Theme.ink
                centered: true
                latinDigits: true
            }
        }

        RowLayout {
            spacing: 8

            Action { objectName: "replyButton"; text: "پاسخ"; onClicked: root.actions.replyMassageButton() }

            Action {
                objectName: "copyButton"
                text: "کپی"
                tone: Theme.blue
                onClicked: root.actions.copyMassageButton()
            }
        }

        RowLayout {
            spacing: 8

            Action {
                objectName: "reportButton"
                visible: !root.actions.look.own
                text: "گزارش"
                tone: Theme.orange
                onClicked: root.actions.reportMassageButton()
            }

            Action {
                objectName: "Deletebtn"
                visible: root.actions.mayDelete
                text: "حذف"
                tone: Theme.pink
                onClicked: root.actions.btndeletemsg()
            }

            Action {
                objectName: "kickButton"
                visible: root.actions.mayKick
                text: "اخراج"
                tone: Theme.violet
                onClicked: root.actions.exitUserBlock()
            }
        }
    }
}
