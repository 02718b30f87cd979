import QtQuick
import Velqora.Ui

// A flat symbol, by its name in the Material icon font, such as "close".
Text {
    property string name
    property int size: 24

    text: name
    textFormat: Text.PlainText
    color: Theme.text
    font.family: "Material Icons"
    font.pixelSize: size
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}
