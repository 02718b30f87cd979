import QtQuick
import Velqora.Ui

// A small candy with a picture over its name, beside a screen's main button.
Candy {
    id: door

    property string picture

    implicitWidth: 76
    implicitHeight: 72

    Picture { anchors.horizontalCenter: parent.horizontalCenter; y: 5; name: door.picture; size: 36 }
    Title { y: 40; width: parent.width; value: door.text; size: 15; centered: true }
}
