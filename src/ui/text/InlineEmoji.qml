import QtQuick
import Velqora.Ui

// Draws the emoji of a label into the gaps that its text leaves for them.
EmojiPlaces {
    id: root

    readonly property Text owner: label as Text
    readonly property var layout: [owner.text, owner.width, owner.height, owner.contentWidth, owner.effectiveHorizontalAlignment]

    onLayoutChanged: refresh()

    // Counted rather than listed, so that pictures which only move are not built again.
    Repeater {
        model: root.places.length

        Image {
            required property int index
            readonly property var place: root.places[index] ?? { area: Qt.rect(0, 0, 0, 0), source: "" }

            x: place.area.x
            y: place.area.y
            width: place.area.width
            height: place.area.height
            source: place.source
            sourceSize.height: Math.ceil(place.area.height * Kit.pixelRatio / 8) * 8
        }
    }
}
