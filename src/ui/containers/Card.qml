import QtQuick
import Velqora.Ui

Rectangle {
    radius: Theme.radius
    color: Theme.card
    border.color: "#14ffffff"
}
