import QtQuick
import Velqora.Economy
import Velqora.Ui

// The card: three loose digits under a cover that the finger wears away.
Rectangle {
    id: root

    required property ScratchGame controller
    readonly property real unit: width / controller.cardWidth
    property point last

    // The card bares only what the game has counted, so that no stroke shows more than its limit allows.
    function scratchTo(x: real, y: real) {
        const to = Qt.point(x / unit, y / unit)
        controller.scratch(last, to)
        last = to
    }

    objectName: "cardManager"
    radius: Theme.largeRadius
    color: Theme.paper
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    // Counted, so that a new card moves the digits rather than making them again.
    Repeater {
        model: root.controller.digits.length

        Item {
            required property int index
            readonly property var modelData: root.controller.digits[index]
            readonly property int alignment: modelData.alignment

            // The nine anchors, each drawn from a box around the digit's place.
            x: root.width / 2 + modelData.x * root.unit - width / 2
            y: root.height / 2 - modelData.y * root.unit - height / 2
            width: 160 * root.unit
            height: 110 * root.unit
            visible: root.controller.digitsShown

            Title {
                objectName: "number" + (index + 1)
                anchors.fill: parent
                value: parent.modelData.digit
                size: parent.modelData.size * 1.6 * root.unit
                color: [Theme.pink.bottom, Theme.blue.bottom, Theme.violet.bottom][index]
                horizontalAlignment: [Text.AlignLeft, Text.AlignHCenter, Text.AlignRight][parent.alignment % 3]
                verticalAlignment: [Text.AlignTop, Text.AlignVCenter, Text.AlignBottom][Math.floor(parent.alignment / 3)]
                elide: Text.ElideNone
            }
        }
    }

    Canvas {
        id: cover

        property var marks: []
        property bool scratched: false

        anchors.fill: parent
        renderStrategy: Canvas.Immediate
        onWidthChanged: requestPaint()

        onPaint: {
            const ctx = getContext("2d")
            ctx.globalCompositeOperation = "source-over"
            const gradient = ctx.createLinearGradient(0, 0, width, height)
            gradient.addColorStop(0, "#c7bdf0")
            gradient.addColorStop(0.5, "#8f7fd6")
            gradient.addColorStop(1, "#b3a6ea")
            ctx.fillStyle = gradient
            ctx.clearRect(0, 0, width, height)
            ctx.beginPath()
            ctx.roundedRect(0, 0, width, height, root.radius, root.radius)
            ctx.fill()
            ctx.save()
            ctx.clip()
            ctx.fillStyle = "#33ffffff"
            for (let i = 0; i < 30; ++i) {
                ctx.beginPath()
                ctx.arc((i * 97) % width, (i * 53) % height, 6 + i % 5, 0, 2 * Math.PI)
                ctx.fill()
            }
            ctx.restore()
            ctx.globalCompositeOperation = "destination-out"
            ctx.fillStyle = "black"
            for (const [x, y, radius] of marks) {
                ctx.beginPath()
                ctx.arc(x * root.unit, y * root.unit, radius * root.unit, 0, 2 * Math.PI)
                ctx.fill()
            }
        }

        Connections {
            target: root.controller

            function onCovered() {
                cover.marks = []
                cover.scratched = false
                cover.requestPaint()
            }

            function onRubbed(x: real, y: real, radius: real) {
                cover.marks.push([x, y, radius])
                cover.scratched = true
                cover.requestPaint()
            }
        }
    }

    Label {
        anchors.centerIn: parent
        visible: !cover.scratched
        value: "انگشتت رو بکش و خراش بده 👆"
        size: 18
        bold: true
        color: Theme.ink
    }

    MouseArea {
        objectName: "scratchArea"
        anchors.fill: parent
        enabled: root.controller.scratchable
        preventStealing: true

        onPressed: (mouse) => {
            root.last = Qt.point(mouse.x / root.unit, mouse.y / root.unit)
            root.scratchTo(mouse.x, mouse.y)
        }
        onPositionChanged: (mouse) => root.scratchTo(mouse.x, mouse.y)
    }
}
