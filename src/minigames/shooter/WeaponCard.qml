import QtQuick
import QtQuick.Layouts
import Velqora.Ui

// One weapon to buy, with how many there are.
Card {
    id: root

    property alias picture: icon.name
    property alias caption: heading.value
    property int count
    property int price
    property bool affordable

    signal buy

    implicitHeight: 178

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 10
        spacing: 4

        Picture { id: icon; Layout.alignment: Qt.AlignHCenter; size: 58 }
        Title { id: heading; Layout.fillWidth: true; size: 18; centered: true }
        Label { objectName: "countText"; Layout.fillWidth: true; value: "داری: " + root.count; size: 13; color: Theme.muted; centered: true }

        Button {
            objectName: "buyButton"
            Layout.fillWidth: true
            enabled: root.affordable
            text: Kit.grouped(root.price)
            picture: "shooter/coin"
            size: 17
            silent: true
            onClicked: root.buy()
        }
    }
}
