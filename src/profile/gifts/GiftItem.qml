import QtQuick
import QtQuick.Layouts
import Velqora.Ui

Card {
    id: root

    required property int index
    required property string text
    required property string picture
    required property string sender

    signal claimed

    objectName: "gift" + index
    width: ListView.view.width
    height: 76

    RowLayout {
        anchors.fill: parent
        anchors.margins: 10
        spacing: 10

        Rectangle {
            implicitWidth: 56
            implicitHeight: 56
            radius: Theme.radius
            color: Theme.well
            border.color: Theme.outline

            Picture { anchors.centerIn: parent; name: root.picture; size: 42 }
        }

        ColumnLayout {
            spacing: -2

            Title { objectName: "giftText"; Layout.fillWidth: true; value: root.text; size: 19 }

            RowLayout {
                spacing: 4

                Label { value: "از طرف"; size: 13; color: Theme.muted }

                Label { Layout.fillWidth: true; value: root.sender; size: 13; color: Theme.gold.top; bold: true }
            }
        }

        Button {
            objectName: "claimButton"
            Layout.preferredHeight: 46
            text: "دریافت"
            tone: Theme.green
            size: 17
            onClicked: root.claimed()
        }
    }
}
