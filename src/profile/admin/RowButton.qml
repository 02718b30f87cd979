import QtQuick
import QtQuick.Layouts
import Velqora.Ui

// A small candy button with a symbol and a word under it, at the end of a console row.
ColumnLayout {
    id: root

    property alias text: candy.text
    property alias icon: symbol.name
    property alias tone: candy.tone
    property alias silent: candy.silent

    signal clicked

    spacing: 2

    Candy {
        id: candy

        Layout.alignment: Qt.AlignHCenter
        implicitWidth: Theme.touchTarget + 4
        implicitHeight: Theme.touchTarget + 3
        radius: 14
        Accessible.name: text
        onClicked: root.clicked()

        Icon { id: symbol; anchors.centerIn: parent; anchors.verticalCenterOffset: -2; color: candy.tone.text }
    }

    Label { Layout.alignment: Qt.AlignHCenter; value: candy.text; size: 12; color: Theme.muted }
}
