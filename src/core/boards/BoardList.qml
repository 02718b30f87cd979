import QtQuick
import QtQuick.Layouts
import Velqora.Core
import Velqora.Ui

// A list of BoardRow, whose rows spring in one after another. The row of rank n is named "rank<n>".
StateList {
    id: root

    // The picture of what the scores count.
    property string unit
    property color ownTint: "magenta"
    readonly property int stagger: 100
    readonly property int entrance: 400
    // One clock for all rows, so that one that is scrolled to later does not start its wait anew.
    property real elapsed: 0

    signal chosen(int rank)

    spacing: 6
    onCountChanged: count > 0 ? clock.restart() : clock.stop()

    NumberAnimation {
        id: clock

        target: root
        property: "elapsed"
        from: 0
        to: duration
        duration: 60 * root.stagger
    }

    delegate: Pressable {
        id: row

        required property int rank
        required property string name
        required property int level
        required property int score
        required property int avatar
        required property string photo
        required property bool clan
        required property bool own
        readonly property real entered:
            Math.max(0, Math.min(1, (root.elapsed - (rank - 1) * root.stagger) / root.entrance))
        readonly property real sprung: 1 + 2.70158 * Math.pow(entered - 1, 3) + 1.70158 * Math.pow(entered - 1, 2)

        objectName: "rank" + rank
        text: name
        width: root.width
        height: 60
        enabled: !clan
        opacity: entered
        pressedScale: 0.98
        onClicked: root.chosen(rank)

        Card {
            anchors.fill: parent
            scale: 0.8 + 0.2 * row.sprung
            color: row.own ? Qt.rgba(root.ownTint.r, root.ownTint.g, root.ownTint.b, 0.45) : Theme.card
            border.color: row.own ? Theme.gold.top : Theme.outline

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 8
                anchors.rightMargin: 10
                spacing: 8

                Title {
                    Layout.preferredWidth: 28
                    value: row.rank
                    color: Theme.muted
                    centered: true
                }

                BoardFace { clan: row.clan; avatar: row.avatar; photo: row.photo }

                ColumnLayout {
                    spacing: -2

                    Label { objectName: "name"; Layout.fillWidth: true; value: row.name; isName: true; bold: true }
                    Label { value: "سطح : " + Kit.grouped(row.level); size: 12; color: Theme.muted }
                }

                BoardScore { score: row.score; unit: root.unit }
            }
        }
    }
}
