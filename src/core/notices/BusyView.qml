import QtQuick
import Velqora.Core
import Velqora.Platform
import Velqora.Ui

View {
    id: root

    required property BusyOverlay controller

    anchors.fill: parent

    // It blocks at once but appears late, so that a quick reply causes no flicker.
    Scrim {
        Accessible.role: Accessible.ProgressBar
        Accessible.name: "کمی صبر کن"

        NumberAnimation on opacity { running: root.open; from: 0; to: 1; duration: 450; easing.type: Easing.InQuart }

        Spinner { anchors.centerIn: parent; size: 84 }
    }
}
