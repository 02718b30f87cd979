import QtQuick
import Velqora.Ui

// A question on a light card. Long ones shrink to fit.
Rectangle {
    id: root

    property string statement

    implicitHeight: 200
    radius: 22
    color: Theme.paper

    Label {
        objectName: "chosenStatement"
        anchors.fill: parent
        anchors.margins: 16
        value: root.statement
        color: Theme.ink
        size: 21
        bold: true
        centered: true
        wrapMode: Text.Wrap
        fontSizeMode: Text.Fit
        minimumPixelSize: 12
    }
}
