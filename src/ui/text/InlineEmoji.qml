import QtQuick
import Velqora.Ui

// Draws the emoji of a label into the gaps that its text leaves for them.
EmojiPlaces {
    id: root

    readonly property Text owner: label as Text
    readonly property var layout: [owner.text, owner.width, owner.height, owner.contentWidth, owner.effectiveHorizontalAlignment]

    onLayoutChanged: refresh()

    Repeater {
        model: root.places

        Image {
            required property var modelData

            x: modelData.area.x
            y: modelData.area.y
            width: modelData.area.width
            height: modelData.area.height
            source: modelData.source
            sourceSize.height: Math.ceil(modelData.area.height * Kit.pixelRatio / 8) * 8
        }
    }
}
