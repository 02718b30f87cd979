import QtQuick
import QtQuick.Layouts
import Velqora.Ui

// One order and where it stands.
Card {
    id: root

    required property int index
    required property string name
    required property int count
    required property string status
    required property int statusCode
    readonly property Tone tone: [Theme.blue, Theme.violet, Theme.orange, Theme.pink, Theme.green][statusCode] ?? Theme.blue

    objectName: "order" + index
    width: ListView.view ? ListView.view.width : 0
    implicitHeight: 64

    RowLayout {
        anchors.fill: parent
        anchors.margins: 10
        spacing: 8

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0

            Title { Layout.fillWidth: true; value: root.name; size: 16; elide: Text.ElideRight }
            Label { value: "تعداد : " + root.count; color: Theme.muted; size: 12 }
        }

        Chip { visible: root.status !== ""; value: root.status; tone: root.tone; size: 13 }
    }
}
