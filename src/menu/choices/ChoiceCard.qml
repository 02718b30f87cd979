import QtQuick
import QtQuick.Layouts
import Velqora.Ui

// A wide door. With `help` it has a question mark that unfolds that text.
ColumnLayout {
    id: root

    property alias name: card.objectName
    property alias text: card.text
    property alias tone: card.tone
    property alias picture: symbol.name
    property alias note: subtitle.value
    property alias help: explanation.value
    property bool helpOpen: false

    signal clicked
    signal helpRequested

    spacing: 6

    Candy {
        id: card

        Layout.fillWidth: true
        implicitHeight: 88
        radius: 22
        onClicked: root.clicked()

        RowLayout {
            anchors.fill: parent
            anchors.margins: Theme.gap
            spacing: Theme.gap

            Picture { id: symbol; size: 58 }

            ColumnLayout {
                spacing: -4

                Title { Layout.fillWidth: true; value: card.text }
                Label { id: subtitle; Layout.fillWidth: true; size: 13 }
            }

            IconButton {
                objectName: card.objectName + "Help"
                visible: root.help !== ""
                text: "راهنما"
                icon: root.helpOpen ? "expand_less" : "help_outline"
                size: 34
                onClicked: root.helpRequested()
            }
        }
    }

    Paragraph { id: explanation; visible: root.helpOpen; size: 13; centered: true }
}
