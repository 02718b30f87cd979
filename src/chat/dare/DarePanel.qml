import QtQuick
import QtQuick.Layouts
import Velqora.Chat
import Velqora.Ui

Rectangle {
    id: root

    required property DareCard card

    objectName: "Panel_game"
    visible: card.open
    implicitHeight: column.implicitHeight + 28
    radius: Theme.largeRadius
    color: Theme.bar
    border.color: Theme.pink.top
    border.width: 2
    onVisibleChanged: if (visible) arrival.restart()

    Punch { id: arrival; item: root; peak: 1.05; length: 500 }
    InputBlocker {}

    ColumnLayout {
        id: column

        anchors.centerIn: parent
        width: parent.width - 2 * Theme.margin
        spacing: 8

        RowLayout {
            spacing: 8

            Picture { visible: !root.card.drawing; name: Kit.bottle(0); size: 52; rotation: 30 }
            Spinner { visible: root.card.drawing; size: 52 }

            Title {
                objectName: "txt_name_game"
                Layout.fillWidth: true
                value: root.card.name
                color: Theme.gold.top
                size: 20
                centered: true
            }

            IconButton {
                objectName: "closeGameButton"
                text: "بستن"
                icon: "close"
                size: 36
                onClicked: root.card.showpanelgame()
            }
        }

        Paragraph {
            objectName: "txt_msg_game"
            visible: value !== ""
            value: root.card.question
            color: Theme.text
            size: 16
            centered: true
        }

        Button {
            objectName: "Panel_btn_game"
            Layout.fillWidth: true
            visible: !root.card.drawing
            text: "بچرخون!"
            tone: Theme.pink
            size: 18
            onClicked: root.card.create_online_Games()
        }
    }
}
