import QtQuick
import QtQuick.Layouts
import Velqora.Ui

// A prize in the shop's list: its picture, name, price and what is left of it.
Pressable {
    id: root

    required property int index
    required property string name
    required property string picture
    required property int price
    required property int stock
    readonly property bool available: stock > 0

    objectName: "prize" + index
    Accessible.name: name
    width: ListView.view ? ListView.view.width : 0
    implicitHeight: 92

    Card { anchors.fill: parent }

    RowLayout {
        anchors.fill: parent
        anchors.margins: 10
        spacing: 12

        PrizePicture { Layout.preferredWidth: 72; Layout.preferredHeight: 72; url: root.picture }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            Title { Layout.fillWidth: true; value: root.name; size: 18; elide: Text.ElideRight }
            Label {
                objectName: "stock"
                value: root.available ? "موجودی : " + root.stock : "نا موجود"
                color: root.available ? Theme.muted : Qt.rgba(0.5, 0.5, 0.5, 1)
                size: 13
            }
        }

        Price { amount: root.price }
    }
}
