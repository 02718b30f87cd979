import QtQuick
import Velqora.Platform
import Velqora.Tournaments
import Velqora.Ui

// The grid of bottles, played by swipes and by the arrow keys.
Rectangle {
    id: root

    property RowModel tiles
    readonly property int columns: 4
    readonly property real gap: 8
    readonly property real cellSize: (width - gap) / columns - gap

    signal swiped(real dx, real dy)

    function cellX(cell: int): real {
        return gap + cell % columns * (cellSize + gap)
    }

    function cellY(cell: int): real {
        return gap + Math.floor(cell / columns) * (cellSize + gap)
    }

    radius: 24
    color: Theme.well
    border.color: Theme.violet.bottom
    border.width: 2
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    component Arrow: Shortcut { autoRepeat: false }

    Arrow { sequence: "Left"; enabled: area.live; onActivated: root.swiped(-root.width, 0) }
    Arrow { sequence: "Right"; enabled: area.live; onActivated: root.swiped(root.width, 0) }
    Arrow { sequence: "Up"; enabled: area.live; onActivated: root.swiped(0, -root.width) }
    Arrow { sequence: "Down"; enabled: area.live; onActivated: root.swiped(0, root.width) }

    Repeater {
        model: root.columns * root.columns

        Card {
            required property int index

            x: root.cellX(index)
            y: root.cellY(index)
            width: root.cellSize
            height: width
            radius: 16
        }
    }

    Repeater {
        model: root.tiles

        BottleTile { x: root.cellX(cell); y: root.cellY(cell); width: root.cellSize; height: width }
    }

    MouseArea {
        id: area

        readonly property bool live: root.visible && root.enabled
        property point start

        anchors.fill: parent
        anchors.margins: -Theme.margin
        onPressed: mouse => start = Qt.point(mouse.x, mouse.y)
        onReleased: mouse => root.swiped(mouse.x - start.x, mouse.y - start.y)
    }
}
