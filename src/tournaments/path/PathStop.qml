import QtQuick
import Velqora.Ui

// A floating island. The item's origin is the middle of its lawn, and children stand on it.
Item {
    id: root

    default property alias content: island.data
    property real span: 132
    property bool golden
    property bool lowered
    property bool passed

    Item {
        id: island

        y: root.lowered ? 12 : 0
        opacity: root.passed ? 0 : 1

        Behavior on y { NumberAnimation { duration: 350; easing.type: Easing.OutBack } }

        Picture {
            x: -width / 2
            y: -0.18 * width
            width: root.span
            height: width * 0.65
            name: root.golden ? "tournament/island_gold" : "tournament/island"
        }
    }

    Picture { anchors.centerIn: parent; visible: root.passed; name: "⭐"; size: 50 }
}
