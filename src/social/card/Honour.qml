import QtQuick
import QtQuick.Layouts
import Velqora.Ui

// A small picture and a word on a dark pill.
Rectangle {
    property alias picture: symbol.name
    property alias pictureSize: symbol.size
    property alias value: label.value

    implicitWidth: row.implicitWidth + 20
    implicitHeight: 30
    radius: height / 2
    color: Theme.well

    RowLayout {
        id: row

        anchors.centerIn: parent
        spacing: 5

        Picture { id: symbol; size: 24 }
        Label { id: label; size: 12; bold: true }
    }
}
