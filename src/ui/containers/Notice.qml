import QtQuick
import QtQuick.Layouts
import Velqora.Ui

// A picture over a line of text, for a place with nothing else to show.
ColumnLayout {
    property alias picture: symbol.name
    property alias text: line.value

    spacing: Theme.gap

    Picture { id: symbol; Layout.alignment: Qt.AlignHCenter; size: 76 }

    Paragraph { id: line; centered: true }
}
