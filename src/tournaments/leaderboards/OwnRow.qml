import QtQuick
import QtQuick.Layouts
import Velqora.Core
import Velqora.Ui

// The player's own place, however far down it is.
Rectangle {
    id: root

    property int rank
    property alias score: points.score
    property alias unit: points.unit

    implicitHeight: 64
    radius: Theme.radius
    color: Theme.violet.bottom
    border.color: Theme.gold.top
    border.width: 2

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        spacing: 10

        Avatar { avatar: Player.avatar; photo: Player.photo; ring: Theme.gold.top }

        ColumnLayout {
            spacing: -4

            Label { Layout.fillWidth: true; value: Player.name; isName: true; bold: true }
            Title {
                objectName: "txt_RankMe"
                value: "رتبه من : " + root.rank
                size: 17
                color: Theme.gold.top
            }
        }

        BoardScore { id: points }
    }
}
