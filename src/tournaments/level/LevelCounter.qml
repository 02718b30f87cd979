import QtQuick
import QtQuick.Layouts
import Velqora.Ui

Card {
    id: root

    property alias picture: symbol.name
    property alias caption: note.value
    property alias value: number.value
    property alias valueColor: number.color

    implicitWidth: 100
    implicitHeight: 60

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 12
        spacing: 10

        Picture { id: symbol; size: 38 }

        ColumnLayout {
            spacing: -8

            Label { id: note; size: 12; color: Theme.muted }
            Title { id: number; objectName: "value"; Layout.fillWidth: true; size: 25 }
        }
    }
}
