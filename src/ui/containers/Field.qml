import QtQuick
import Velqora.Ui

// The dark well behind a value that the player can change.
Rectangle {
    property bool active: false

    radius: Theme.radius
    color: Theme.night
    border.color: active ? Theme.gold.top : Theme.outline
    border.width: active ? 2 : 1
}
