import QtQuick
import Velqora.Core
import Velqora.Tournaments
import Velqora.Ui

// The start, the five levels and the prize, from the bottom up.
Item {
    id: root

    required property TornomentManager controller
    readonly property PathWalk walk: controller.walk
    readonly property int prizeStop: 6
    readonly property int dotsPerLeg: 8

    // Between two stops for a fraction.
    function stopX(stop: real): real {
        const across = [0.78, 0.24, 0.76, 0.22, 0.78, 0.22, 0.68]
        const from = Math.min(Math.floor(stop), prizeStop - 1)
        return width * (across[from] + (across[from + 1] - across[from]) * (stop - from))
    }

    function stopY(stop: real): real {
        return height - 62 - (height - 140) * stop / prizeStop
    }

    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    Repeater {
        model: root.prizeStop * root.dotsPerLeg

        Rectangle {
            required property int index
            readonly property real along: index / root.dotsPerLeg

            x: root.stopX(along) - 4
            y: root.stopY(along) - 4
            width: 8
            height: 8
            radius: 4
            color: along < root.controller.level ? Theme.gold.top : Theme.faint
        }
    }

    PathStop {
        x: root.stopX(0)
        y: root.stopY(0)

        Picture { x: 22; y: -42; name: "🚩"; size: 46 }
    }

    Repeater {
        model: root.controller.levelPictures

        PathStop {
            id: stop

            required property int index
            required property string modelData
            readonly property int number: index + 1

            x: root.stopX(number)
            y: root.stopY(number)
            lowered: root.walk.loweredStop === number
            passed: number < root.controller.level

            Picture {
                x: -size / 2
                y: -size + 6
                visible: root.walk.stops[0] !== stop.number
                name: stop.modelData
                size: 66
            }

            Chip {
                x: -width / 2
                y: 20
                value: "مرحله " + stop.number
                tone: stop.number > root.controller.level ? Theme.pink : Theme.blue
                size: 13
            }
        }
    }

    PathStop {
        x: root.stopX(root.prizeStop)
        y: root.stopY(root.prizeStop)
        span: 176
        golden: true
        lowered: root.walk.loweredStop === root.prizeStop

        Pressable {
            objectName: "endgamebtn"
            text: "جایزه امروز"
            x: root.walk.stops[0] === root.prizeStop ? 16 : -width / 2
            y: -height + 12
            width: 84
            height: 84
            onClicked: tooltipTime.restart()

            Picture { anchors.fill: parent; name: root.controller.prizeTaken ? "🏆" : "🎁" }
        }

        BoardScore {
            objectName: "plus"
            x: -width / 2
            y: 28
            visible: !root.controller.prizeTaken
            color: Theme.night
            score: root.controller.prize
            unit: Theme.plus
        }
        Chip {
            objectName: "RewradSubmit"
            x: -width / 2
            y: 30
            visible: root.controller.prizeTaken
            value: "جایزه رو گرفتی"
            tone: Theme.green
            size: 13
        }
    }

    component Walker: Item {
        property int stop
        property bool walking
        property real along: stop

        Behavior on along { enabled: walking; NumberAnimation { duration: 400; easing.type: Easing.OutBack } }
    }

    Repeater {
        model: 2

        Walker {
            id: walker

            required property int index
            readonly property real place: Math.max(0, along)

            stop: root.walk.stops[index]
            walking: root.walk.walking
            x: root.stopX(place) + (index === 0 ? -4 : -42)
            y: root.stopY(place) + (root.walk.loweredStop > 0 ? 18 : 6)
               - 40 * Math.max(0, Math.sin(Math.PI * (stop - along)))

            Avatar {
                x: -size / 2
                y: -size
                visible: walker.index === 0
                avatar: Player.avatar
                photo: Player.photo
                ring: Theme.gold.top
                size: 56
            }
            Picture {
                x: -size / 2
                y: -size
                visible: walker.index === 1
                name: Kit.bottle(Player.bottle)
                size: 46
                rotation: -10
            }
        }
    }

    Timer { id: tooltipTime; interval: 3500 }

    Rectangle {
        objectName: "tooltip"
        y: 4
        width: root.width * 0.52
        height: hint.implicitHeight + 20
        radius: Theme.radius
        color: Theme.paper
        visible: tooltipTime.running

        Paragraph {
            id: hint

            anchors.centerIn: parent
            width: parent.width - 20
            value: root.controller.level < root.prizeStop
                ? "هر 5 مرحله رو تموم کن تا جایزه امروز مال تو بشه. با اشتراک ویژه 3 برابره!"
                : "تورنومنت امروز رو تموم کردی. فردا با مرحله‌های تازه برگرد!"
            size: 13
            color: Theme.ink
            centered: true
        }
    }
}
