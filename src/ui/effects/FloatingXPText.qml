import QtQuick
import Velqora.Ui

// Each `setup(text)` sends a text up from this point, fading as it goes.
Item {
    id: root

    // 300 pixels of a screen 1080 wide.
    property real moveUpDistance: 108
    property int duration: 1500
    property Tone tone: Theme.violet

    function setup(text: string) {
        floater.createObject(root, { value: text })
    }

    Component {
        id: floater

        Chip {
            id: chip

            x: -width / 2
            tone: root.tone
            size: 18

            SequentialAnimation {
                running: true

                ParallelAnimation {
                    NumberAnimation {
                        target: chip
                        property: "y"
                        to: -root.moveUpDistance
                        duration: root.duration
                        easing.type: Easing.OutCubic
                    }
                    NumberAnimation { target: chip; property: "opacity"; to: 0.2; duration: root.duration }
                }
                PauseAnimation { duration: 500 }
                ScriptAction { script: chip.destroy() }
            }
        }
    }
}
