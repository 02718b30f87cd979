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

    implicitHeight: content.implicitHeight + 20

    ColumnLayout {
        id: content

        anchors.fill: parent
        anchors.margins: 10
        spacing: 4

        Picture { id: icon; Layout.alignment: Qt.AlignHCenter; size: 58 }
        Title { id: heading; Layout.fillWidth: true; size: 18; centered: true }
        // A large stock wraps below its caption, whole.
        Paragraph {
            objectName: "countText"
            Layout.fillHeight: true
            value: "داری: " + Kit.grouped(root.count)
            size: 13
            centered: true
        }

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
