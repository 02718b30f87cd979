import QtQuick
import QtQuick.Layouts
import Velqora.Ui

// A count under its picture and caption. The count takes the card's whole width, so that ten digits fit,
// at a smaller size where the card is narrow.
Card {
    id: root

    property alias picture: symbol.name
    property alias caption: note.value
    property alias value: number.value
    property alias valueColor: number.color

    implicitWidth: 100
    implicitHeight: 60

    ColumnLayout {
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        anchors.topMargin: 4
        anchors.bottomMargin: 2
        spacing: -4

        RowLayout {
            spacing: 6

            Picture { id: symbol; size: 24 }
            Label { id: note; Layout.fillWidth: true; size: 12; color: Theme.muted }
        }

        Title {
            id: number

            objectName: "value"
            Layout.fillWidth: true
            Layout.fillHeight: true
            size: 25
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 12
        }
    }
}
