import QtQuick
import QtQuick.Layouts
import Velqora.Minigames
import Velqora.Ui

// The end of a run, for the two seconds before the title comes back. It fades in, but goes with the reload
// at once, so that it never lies over the title.
Item {
    id: root

    required property UIManagerDrenvo controller
    property bool shown

    visible: shown
    onShownChanged: {
        if (!shown)
            return
        appear.restart()
        if (controller.newBest)
            burst.play()
    }

    NumberAnimation { id: appear; target: root; property: "opacity"; from: 0; to: 1; duration: 180 }

    // From the panel's top edge and behind it, so that no piece crosses the score.
    Burst { id: burst; anchors.horizontalCenter: panel.horizontalCenter; y: panel.y }

    Rectangle {
        id: panel

        objectName: "endPanel"
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.margin - 20
        height: column.implicitHeight + 48
        radius: Theme.largeRadius
        border.color: "#5b3cb8"
        border.width: 2
        scale: root.shown ? 1 : 0.8
        gradient: Gradient {
            GradientStop { position: 0; color: "#3d2396" }
            GradientStop { position: 1; color: Theme.bar }
        }

        Behavior on scale { NumberAnimation { duration: 300; easing.type: Easing.OutBack } }

        ColumnLayout {
            id: column

            anchors.centerIn: parent
            width: parent.width - 40
            spacing: 6

            Title { Layout.fillWidth: true; value: "توپ رد شد!"; size: 30; centered: true }
            Label { Layout.fillWidth: true; value: "امتیاز این دست"; size: 14; color: Theme.muted; centered: true }
            Title {
                objectName: "finalScore"
                Layout.fillWidth: true
                value: Kit.grouped(root.controller.score)
                size: 44
                centered: true
                color: Theme.gold.top
            }
            Chip {
                Layout.alignment: Qt.AlignHCenter
                visible: root.controller.newBest
                value: "رکورد جدید!"
                tone: Theme.pink
                size: 15
            }
        }
    }
}
