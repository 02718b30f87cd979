import QtQuick
import Velqora.Ui

Rectangle {
    anchors.fill: parent
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.skyTop }
        GradientStop { position: 0.5; color: Theme.skyMiddle }
        GradientStop { position: 1; color: Theme.night }
    }
}
