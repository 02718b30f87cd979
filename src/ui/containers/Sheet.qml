import QtQuick
import Velqora.Platform
import Velqora.Ui

// A screen that is one Panel.
View {
    id: root

    default property alias content: panel.content
    property alias title: panel.title
    property alias picture: panel.picture
    property alias closable: panel.closable
    property alias backHint: panel.backHint

    signal dismissed

    anchors.fill: parent

    Panel {
        id: panel

        open: root.open
        // A sheet is a screen, whose controller hears the back key; only a hint is said here.
        takesBack: !closable
        onDismissed: root.dismissed()
    }
}
