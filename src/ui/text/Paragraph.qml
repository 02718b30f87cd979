import QtQuick
import QtQuick.Layouts
import Velqora.Ui

// Running text that wraps to the width of its layout.
Label {
    Layout.fillWidth: true
    color: Theme.muted
    wrapMode: Text.Wrap
    elide: Text.ElideNone
}
