import QtQuick
import QtQuick.Layouts
import Velqora.Ui

// A winner of the last draw.
Card {
    id: root

    required property int index
    required property string playerName
    required property string code
    required property string mobile
    required property int score
    required property string reward

    objectName: "winner" + index
    width: ListView.view ? ListView.view.width : 0
    implicitHeight: 76

    RowLayout {
        anchors.fill: parent
        anchors.margins: 10
        spacing: 10

        Picture { name: ["🥇", "🥈", "🥉"][root.index] ?? "🎉"; size: 36 }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0

            Title { Layout.fillWidth: true; value: root.playerName; isName: true; size: 16; elide: Text.ElideRight }
            Label { Layout.fillWidth: true; value: root.reward; color: Theme.gold.top; size: 13; bold: true }
            Label {
                Layout.fillWidth: true
                value: root.code + "   " + root.mobile
                color: Theme.muted
                size: 12
                latinDigits: true
            }
        }

        Title { value: Kit.grouped(root.score); size: 16 }
    }
}
