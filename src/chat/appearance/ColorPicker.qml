import QtQuick
import QtQuick.Layouts
import Velqora.Ui

// Picks a colour by hue and by how far it is from black. All of them can be read on a light bubble.
ColumnLayout {
    id: root

    property color current

    // Black has no hue, so the last one is kept.
    property real hue: 0.72
    readonly property real brightest: 0.66

    signal picked(color color)

    onCurrentChanged: if (current.hsvHue >= 0 && !hues.pressed && !shades.pressed) hue = current.hsvHue
    spacing: 0

    component Track: MouseArea {
        id: track

        property real position
        property color knobColor
        property alias gradient: bar.gradient

        signal moved(real position)

        Layout.fillWidth: true
        implicitHeight: Theme.touchTarget
        preventStealing: true
        Accessible.role: Accessible.Slider
        onMouseXChanged: if (pressed) moved(Math.max(0, Math.min(1, mouseX / width)))

        Rectangle {
            id: bar

            anchors.centerIn: parent
            width: parent.width
            height: 20
            radius: 10
            border.color: Theme.outline
        }

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            x: track.position * (parent.width - width)
            width: 30
            height: 30
            radius: 15
            color: track.knobColor
            border.color: Theme.text
            border.width: 3
        }
    }

    Track {
        id: hues

        objectName: "hueTrack"
        Accessible.name: "رنگ متن"
        position: root.hue
        knobColor: Qt.hsva(root.hue, 1, 1, 1)
        onMoved: position => {
            root.hue = position
            root.picked(Qt.hsva(position, 1, root.current.hsvValue || root.brightest, 1))
        }

        gradient: Gradient {
            orientation: Gradient.Horizontal

            GradientStop { position: 0; color: "red" }
            GradientStop { position: 1 / 6; color: "yellow" }
            GradientStop { position: 2 / 6; color: "lime" }
            GradientStop { position: 3 / 6; color: "cyan" }
            GradientStop { position: 4 / 6; color: "blue" }
            GradientStop { position: 5 / 6; color: "magenta" }
            GradientStop { position: 1; color: "red" }
        }
    }

    Track {
        id: shades

        objectName: "shadeTrack"
        Accessible.name: "تیرگی متن"
        position: 1 - Math.min(1, root.current.hsvValue / root.brightest)
        knobColor: root.current
        onMoved: position => root.picked(Qt.hsva(root.hue, 1, (1 - position) * root.brightest, 1))

        gradient: Gradient {
            orientation: Gradient.Horizontal

            GradientStop { position: 0; color: Qt.hsva(root.hue, 1, root.brightest, 1) }
            GradientStop { position: 1; color: "black" }
        }
    }
}
