import QtQuick
import QtQuick.Layouts
import Velqora.Profile
import Velqora.Ui

ConsoleRow {
    id: root

    required property ReportList list
    required property int number
    required property string name
    required property string description

    objectName: "report" + index

    Rectangle {
        Layout.alignment: Qt.AlignTop
        implicitWidth: Math.max(30, numberLabel.implicitWidth + 12)
        implicitHeight: 30
        radius: 15
        color: Theme.well

        Label { id: numberLabel; anchors.centerIn: parent; value: String(root.number); size: 13; color: Theme.muted }
    }

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 2

        Label { objectName: "playerText"; Layout.fillWidth: true; value: root.name; isName: true; size: 16; bold: true }

        Label {
            objectName: "massgae"
            Layout.fillWidth: true
            value: root.description
            size: 13
            color: Theme.muted
            wrapMode: Text.Wrap
            maximumLineCount: 3
            elide: Text.ElideRight
        }
    }

    actions: [
        RowButton {
            objectName: "blockButton"
            text: "بلاک"
            icon: "timer_off"
            tone: Theme.orange
            onClicked: root.list.submitBlock(root.index)
        },
        RowButton {
            objectName: "banButton"
            text: "بن"
            icon: "gavel"
            tone: Theme.pink
            onClicked: root.list.banUser(root.index)
        },
        RowButton {
            objectName: "deleteButton"
            text: "حذف"
            icon: "delete"
            tone: Theme.quiet
            onClicked: root.list.deleteReport(root.index)
        }
    ]
}
