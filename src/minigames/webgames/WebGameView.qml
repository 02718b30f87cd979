import QtQuick
import QtQuick.Layouts
import Velqora.Minigames
import Velqora.Ui

Page {
    id: root

    required property CanvasWebView controller

    title: controller.title
    margins: 0
    onBack: controller.backGame()

    ProgressBar {
        id: progress

        objectName: "_progress"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: Theme.margin
        height: 8
        value: root.controller.progress
        opacity: root.controller.loading ? 1 : 0

        Behavior on opacity { NumberAnimation { duration: 300 } }
    }

    // The web engine starts only once a game has been chosen, and the view goes with the panel.
    Loader {
        id: frame

        anchors.fill: parent
        anchors.topMargin: 14
        // Keys go to the page.
        focus: true
        active: root.open && root.controller.hasPage
        source: "WebGameFrame.qml"
        onLoaded: item.controller = root.controller
    }

    ColumnLayout {
        objectName: "loading"
        anchors.centerIn: parent
        visible: root.controller.loading
        spacing: Theme.gap

        Spinner { Layout.alignment: Qt.AlignHCenter }

        Label {
            Layout.alignment: Qt.AlignHCenter
            value: !root.controller.hasPage ? "اول یه بازی انتخاب کن" : "داره میاد…"
            color: Theme.muted
        }
    }
}
