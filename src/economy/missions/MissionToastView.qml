import QtQuick
import QtQuick.Layouts
import Velqora.Economy
import Velqora.Platform
import Velqora.Ui

View {
    id: root

    required property MissionToast controller

    anchors.fill: parent

    Rectangle {
        x: Theme.gap
        y: root.open ? 72 : -height
        width: parent.width - 2 * x
        height: row.implicitHeight + 24
        radius: Theme.largeRadius
        color: Theme.bar
        border.color: Theme.gold.bottom
        border.width: 2

        Behavior on y { NumberAnimation { duration: 350; easing.type: Easing.OutBack } }

        InputBlocker {}

        RowLayout {
            id: row

            anchors.fill: parent
            anchors.margins: Theme.gap
            spacing: 8

            IconButton {
                objectName: "closeButton"
                text: "بستن"
                icon: "close"
                size: 30
                onClicked: root.controller.close()
            }

            Picture { name: root.controller.picture; size: 42 }
            Paragraph { value: root.controller.text; color: Theme.text; size: 13; bold: true }

            Button {
                objectName: "claimButton"
                text: root.controller.coin
                picture: Theme.coin
                tone: Theme.green
                Accessible.name: "دریافت جایزه"
                onClicked: root.controller.getCoin()
            }
        }
    }
}
