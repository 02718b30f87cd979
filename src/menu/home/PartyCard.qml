import QtQuick
import QtQuick.Layouts
import Velqora.Core
import Velqora.Ui

Candy {
    id: root

    property int rounds

    text: "جرئت یا حقیقت"
    tone: Theme.pink
    radius: Theme.largeRadius

    Rectangle {
        id: disc

        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(156, parent.height - 16)
        height: width
        radius: width / 2
        color: Theme.outline

        Item {
            id: bottle

            anchors.fill: parent

            Picture { anchors.centerIn: parent; name: Kit.bottle(Player.bottle); size: disc.width + 6; rotation: 28 }
            Wiggle { item: bottle; interval: 3400; angle: 16 }
        }
    }

    ColumnLayout {
        anchors.left: parent.left
        anchors.right: disc.left
        anchors.leftMargin: 20
        anchors.verticalCenter: parent.verticalCenter
        spacing: -2

        Title { Layout.fillWidth: true; value: root.text; size: 28 }
        Label { Layout.fillWidth: true; value: "پایه‌ای " + root.rounds + " دور بچرخونیم؟"; size: 14 }

        Button {
            objectName: "startButton"
            Layout.topMargin: 12
            implicitWidth: 140
            implicitHeight: 52
            text: "شروع بازی"
            onClicked: root.clicked()
        }
    }
}
