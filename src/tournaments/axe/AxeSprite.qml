import QtQuick
import Velqora.Ui

// A picture of the field, centred on its point; it turns in depth rather than on the screen.
Picture {
    id: root

    required property int key
    required property string kind
    required property string picture
    required property real fieldX
    required property real fieldY
    required property real extent
    required property real zoom
    required property real fade
    required property real tilt
    required property real turn
    required property int stacking
    property real unit: 50

    objectName: kind
    name: picture
    size: extent * unit
    x: fieldX * unit - width / 2
    y: fieldY * unit - height / 2
    z: stacking
    scale: zoom
    opacity: fade
    transform: [
        Rotation { origin.x: root.width / 2; origin.y: root.height / 2; axis { x: 1; y: 0; z: 0 } angle: root.tilt },
        Rotation { origin.x: root.width / 2; origin.y: root.height / 2; axis { x: 0; y: 1; z: 0 } angle: root.turn }
    ]
}
