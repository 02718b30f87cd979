import QtQuick

// An image whose first picture is decoded off the main thread, so that a screen full of them opens at once. It
// fades in unless it was in the cache already. Later pictures load at once, so that a changing one never blinks.
Image {
    asynchronous: true
    opacity: asynchronous && status !== Image.Ready ? 0 : 1
    onStatusChanged: if (status === Image.Ready) asynchronous = false

    Behavior on opacity { NumberAnimation { duration: 120 } }
}
