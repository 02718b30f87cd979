import QtQuick
import Velqora.Ui

// A short note on a coloured pill: a level, a count, a price tag.
Rectangle {
    property alias value: label.value
    property alias latinDigits: label.latinDigits
    property Tone tone: Theme.pink
    property int size: 12

    implicitWidth: Math.max(height, label.implicitWidth + 16)
    implicitHeight: size + 10
    radius: height / 2
    color: tone.bottom

    Label {
        id: label

        anchors.centerIn: parent
        anchors.verticalCenterOffset: 1
        size: parent.size
        color: parent.tone.text
        bold: true
    }
}
