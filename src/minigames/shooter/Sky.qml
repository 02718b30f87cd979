import QtQuick
import Velqora.Ui

// The game's night. Cards are translucent, so a page of cards leaves the moon out: it would show through
// them, over their text.
Item {
    property bool moon: true

    anchors.fill: parent

    Picture { anchors.fill: parent; name: "shooter/backdrop"; fillMode: Image.PreserveAspectCrop }
    Picture { anchors.fill: parent; visible: parent.moon; name: "shooter/moon"; fillMode: Image.PreserveAspectCrop }
}
