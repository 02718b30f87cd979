import QtQuick
import QtQuick.Layouts
import Velqora.Economy
import Velqora.Platform
import Velqora.Ui

// Slides in from the edge, and lets taps through.
View {
    id: root

    required property ScoreBadge controller

    anchors.fill: parent

    Rectangle {
        x: root.open ? -radius : -width
        y: parent.height - 170
        width: row.width + radius + 24
        height: 60
        radius: Theme.radius
        color: Theme.night
        border.color: Theme.gold.bottom
        border.width: 2

        Behavior on x { NumberAnimation { duration: 300; easing.type: Easing.OutCubic } }

        RowLayout {
            id: row

            anchors.left: parent.left
            anchors.leftMargin: 10
            anchors.verticalCenter: parent.verticalCenter

            Picture { name: "🏆"; size: 38 }

            ColumnLayout {
                spacing: -8

                Title { objectName: "scoreText"; value: Kit.grouped(root.controller.score); color: Theme.gold.top; size: 24 }
                Label { value: "امتیاز مسابقه"; color: Theme.muted; size: 12 }
            }
        }
    }
}
