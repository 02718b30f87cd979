import QtQuick
import QtQuick.Layouts
import Velqora.Ui

Candy {
    id: root

    required property int index
    required property string title
    required property string subtitle
    required property string help
    required property string picture
    required property int price
    required property int questionCount

    signal helpRequested

    objectName: "pack" + index
    text: title
    tone: [Theme.orange, Theme.pink, Theme.blue, Theme.green, Theme.violet, Theme.quiet][Math.max(0, index)]
    radius: 22

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        spacing: 10

        Picture { name: root.picture; size: 60 }

        ColumnLayout {
            spacing: -3

            Title { Layout.fillWidth: true; value: root.title; size: 23; fontSizeMode: Text.HorizontalFit }
            Paragraph { value: root.subtitle; size: 13; color: Theme.text; lineHeight: 0.85 }

            Label {
                visible: root.questionCount > 0
                value: root.questionCount + " سؤال"
                size: 12
                bold: true
                color: "#fff2c2"
            }
        }

        Button {
            visible: root.price > 0
            Layout.preferredWidth: 80
            text: root.price
            picture: Theme.coin
            size: 17
            radius: 14
            implicitHeight: 44
            onClicked: root.clicked()
        }

        IconButton {
            objectName: "help" + root.index
            text: "راهنمای " + root.title
            icon: "help_outline"
            size: 36
            onClicked: root.helpRequested()
        }
    }
}
