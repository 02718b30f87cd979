import QtQuick
import QtQuick.Layouts
import Velqora.Ui

Card {
    id: root

    required property int index
    required property string statement
    required property bool dare
    required property int position

    signal edited
    signal deleted

    width: ListView.view.width
    height: row.implicitHeight + 24

    RowLayout {
        id: row

        anchors.fill: parent
        anchors.margins: 12
        spacing: 8

        ColumnLayout {
            Chip { value: root.dare ? "جرئت" : "حقیقت"; tone: root.dare ? Theme.pink : Theme.blue }
            Paragraph { value: root.statement; color: Theme.text }
        }

        IconButton { objectName: "edit" + root.index; text: "ویرایش"; icon: "edit"; size: 40; onClicked: root.edited() }

        IconButton {
            objectName: "delete" + root.index
            text: "حذف"
            icon: "delete"
            iconColor: Theme.negative
            size: 40
            onClicked: root.deleted()
        }
    }
}
