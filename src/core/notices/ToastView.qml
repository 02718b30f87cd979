import QtQuick
import Velqora.Core
import Velqora.Platform
import Velqora.Ui

View {
    id: root

    required property ToastCanvas controller
    readonly property color tint: controller.error ? Theme.negative : Theme.positive

    anchors.fill: parent

    Rectangle {
        id: pill

        anchors.horizontalCenter: parent.horizontalCenter
        y: root.open ? 84 : 50
        width: Math.max(220, note.width + 44)
        height: Math.max(44, note.height + 20)
        radius: 22
        color: Theme.night
        border.color: root.tint
        border.width: 1.5
        opacity: root.open ? 1 : 0
        Accessible.role: Accessible.AlertMessage
        Accessible.name: note.value

        Behavior on y { NumberAnimation { duration: 280; easing.type: Easing.OutBack } }
        Behavior on opacity { NumberAnimation { duration: 180 } }

        Label {
            id: note

            objectName: "toastText"
            anchors.centerIn: parent
            width: Math.min(implicitWidth, root.width - 76)
            value: root.controller.text
            colorTags: root.controller.colorTags
            color: root.tint
            size: 14
            bold: true
            centered: true
            wrapMode: Text.Wrap
            maximumLineCount: 5
        }
    }

    Punch { id: replay; item: pill; peak: 1.08 }

    Connections {
        target: root.controller
        function onToasted() { replay.restart() }
    }
}
