import QtQuick
import QtQuick.Layouts
import Velqora.Economy
import Velqora.Platform
import Velqora.Ui

// Slides in from the edge, and lets taps through. It stops whole within the margin, between the buttons at
// a screen's foot and the main action of a reward over it.
View {
    id: root

    required property ScoreBadge controller

    anchors.fill: parent

    Rectangle {
        objectName: "scoreBadge"
        x: root.open ? Theme.margin : -width
        y: parent.height - 186
        width: row.width + 32
        height: 52
        radius: Theme.radius
        color: Theme.night
        border.color: Theme.gold.bottom
        border.width: 2

        Behavior on x { NumberAnimation { duration: 300; easing.type: Easing.OutCubic } }

        RowLayout {
            id: row

            anchors.centerIn: parent

            Picture { name: "🏆"; size: 38 }

            ColumnLayout {
                spacing: -8

                Title { objectName: "scoreText"; value: Kit.grouped(root.controller.score); color: Theme.gold.top; size: 24 }
                Label { value: "امتیاز مسابقه"; color: Theme.muted; size: 12 }
            }
        }
    }
}
