import QtQuick
import QtQuick.Layouts
import Velqora.Ui

// A row of a console list: what it is about, then its buttons.
Card {
    id: root

    default property alias content: body.data
    property alias actions: buttons.data
    required property int index

    width: ListView.view.width
    implicitHeight: Math.max(84, row.implicitHeight + 20)
    ListView.onAdd: entry.start()

    ParallelAnimation {
        id: entry

        NumberAnimation { target: root; property: "opacity"; from: 0; to: 1; duration: 400 }
        NumberAnimation { target: root; property: "scale"; from: 0.8; to: 1; duration: 400; easing.type: Easing.OutBack }
    }

    RowLayout {
        id: row

        anchors.fill: parent
        anchors.margins: 10
        spacing: 10

        RowLayout { id: body; Layout.fillWidth: true; spacing: 10 }

        RowLayout { id: buttons; Layout.fillWidth: false; spacing: 6 }
    }
}
