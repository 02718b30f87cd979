import QtQuick
import QtQuick.Layouts
import Velqora.Ui

Card {
    id: root

    required property int index
    required property string name
    required property int avatar
    required property int score
    readonly property bool first: index === 0

    objectName: "rank" + (index + 1)
    width: ListView.view.width
    height: first ? 76 : 60
    color: first ? "#40ffab1f" : Theme.card
    border.color: first ? Theme.gold.top : Theme.outline
    border.width: first ? 2 : 1

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 18
        spacing: 10

        Title { Layout.preferredWidth: 26; value: root.index + 1; color: root.first ? Theme.gold.top : Theme.muted; centered: true }
        // The crown sits on the leader's face, leaving the row to the name and the score.
        Avatar {
            avatar: root.avatar
            size: root.height - 16

            Picture { visible: root.first; x: -8; y: -14; name: "👑"; size: 28; rotation: -20 }
        }
        Label { objectName: "playerText"; Layout.fillWidth: true; Layout.minimumWidth: Math.min(implicitWidth, 96); value: root.name; isName: true; size: 17; bold: true }
        // Ten digits shrink to leave the name some room.
        Title {
            objectName: "playerScore"
            Layout.fillWidth: true
            Layout.maximumWidth: implicitWidth
            Layout.minimumWidth: implicitWidth * minimumPixelSize / size
            value: Kit.grouped(root.score)
            size: 26
            color: Theme.gold.top
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 17
        }
    }
}
