import QtQuick
import QtQuick.Layouts
import Velqora.Ui

// A column that scrolls when it is taller than its place.
Flickable {
    default property alias content: column.data
    property alias spacing: column.spacing

    implicitHeight: column.implicitHeight
    contentHeight: column.implicitHeight
    interactive: contentHeight > height
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    ColumnLayout {
        id: column

        width: parent.width
        spacing: Theme.gap
    }
}
