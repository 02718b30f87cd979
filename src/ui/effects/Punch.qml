import QtQuick

// Makes `item` jump in size and spring back, on `restart()`.
SequentialAnimation {
    id: root

    required property Item item
    property real peak: 1.25
    property int length: 350

    NumberAnimation { target: root.item; property: "scale"; to: root.peak; duration: root.length * 0.25 }
    NumberAnimation {
        target: root.item
        property: "scale"
        to: 1
        duration: root.length * 0.75
        easing.type: Easing.OutBack
    }
}
