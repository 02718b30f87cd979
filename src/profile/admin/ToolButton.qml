import QtQuick
import QtQuick.Layouts
import Velqora.Ui

// One of the console's tools: a small candy tile with a picture over its name.
Candy {
    id: root

    property string picture
    property bool chosen: false

    Layout.fillWidth: true
    Layout.preferredWidth: 1
    implicitHeight: 82
    radius: 18
    Accessible.name: text

    Rectangle {
        anchors.fill: parent
        anchors.margins: -1
        radius: root.radius
        color: "transparent"
        border.color: Theme.gold.top
        border.width: 3
        visible: root.chosen
    }

    ColumnLayout {
        anchors.centerIn: parent
        width: parent.width - 10
        spacing: 0

        Picture { Layout.alignment: Qt.AlignHCenter; name: root.picture; size: 34 }

        Title { Layout.fillWidth: true; value: root.text; size: 15; color: root.tone.text; centered: true }
    }
}
