import QtQuick
import QtQuick.Layouts
import Velqora.Ui

Card {
    id: root

    required property int index
    required property string name
    required property int avatar

    signal removed

    width: ListView.view.width
    height: 60

    RowLayout {
        anchors.fill: parent
        anchors.margins: 8
        spacing: Theme.gap

        Avatar { avatar: root.avatar; size: 44 }
        Label { Layout.fillWidth: true; value: root.name; isName: true; size: 17; bold: true }

        IconButton {
            objectName: "remove" + root.index
            text: "حذف " + root.name
            icon: "delete"
            iconColor: Theme.negative
            size: 40
            onClicked: root.removed()
        }
    }
}
