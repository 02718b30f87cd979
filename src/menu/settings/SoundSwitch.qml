import QtQuick
import QtQuick.Layouts
import Velqora.Ui

Card {
    id: root

    property string text
    property string picture
    property bool checked

    signal toggled

    Layout.fillWidth: true
    implicitHeight: 60

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 14
        anchors.rightMargin: 14
        spacing: Theme.gap

        Picture { name: root.picture; size: 36; opacity: root.checked ? 1 : 0.4 }

        Title { Layout.fillWidth: true; value: root.text; size: 19 }

        Switch {
            objectName: "switch"
            text: root.text
            checked: root.checked
            // The click follows the switch, so muting is silent and unmuting is heard.
            silent: true
            onClicked: {
                root.toggled()
                Kit.buttonClicked()
            }
        }
    }
}
