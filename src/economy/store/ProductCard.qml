import QtQuick
import QtQuick.Layouts
import Velqora.Ui

// One product, with what it gives and its price. An owned one says so instead.
Card {
    id: root

    required property var product
    property bool owned: false
    property string badge
    property string ownedText: "داریش ✅"

    signal bought

    implicitHeight: Math.max(76, details.implicitHeight + 20)

    RowLayout {
        anchors.fill: parent
        anchors.margins: 10
        spacing: 10

        Rectangle {
            implicitWidth: 54
            implicitHeight: 54
            radius: 16
            color: Theme.well

            Picture { anchors.centerIn: parent; name: root.product.emoji; size: 40 }
        }

        ColumnLayout {
            id: details

            Layout.fillWidth: true
            spacing: 0

            Title { Layout.fillWidth: true; value: root.product.title; size: 17 }

            Label {
                Layout.fillWidth: true
                visible: value !== ""
                value: root.product.note
                color: Theme.muted
                size: 12
                wrapMode: Text.Wrap
                maximumLineCount: 2
            }

            // Few cards carry a badge, so the rest do without making one.
            Loader {
                Layout.topMargin: 2
                active: root.badge !== ""
                visible: active
                sourceComponent: Chip { value: root.badge; tone: Theme.pink }
            }
        }

        Button {
            objectName: "buyButton"
            visible: !root.owned
            text: Kit.grouped(root.product.price) + " تومان"
            tone: Theme.green
            size: 14
            Accessible.name: root.product.title + "، " + text
            onClicked: root.bought()
        }

        // Its emoji make it a costly label, which most cards never show.
        Label { visible: root.owned; value: root.owned ? root.ownedText : ""; color: Theme.muted; size: 13 }
    }
}
