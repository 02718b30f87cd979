import QtQuick
import QtQuick.Layouts
import Velqora.Ui

// One piece of a player's public data.
Card {
    id: root

    property alias picture: symbol.name
    property string caption
    property string value

    Layout.fillWidth: true
    Layout.preferredWidth: 100
    implicitHeight: Math.max(54, row.implicitHeight + 10)

    RowLayout {
        id: row

        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 8
        spacing: 8

        Picture { id: symbol; size: 30 }

        ColumnLayout {
            spacing: -3

            Label { value: root.caption; size: 12; color: Theme.muted }

            Label {
                Layout.fillWidth: true
                value: root.value
                size: 14
                bold: true
                wrapMode: Text.Wrap
                maximumLineCount: 2
            }
        }
    }
}
