import QtQuick
import Velqora.Chat
import Velqora.Ui

Pressable {
    id: root

    required property VoiceNotes voice

    objectName: "mic"
    text: "میکروفون"
    width: Theme.touchTarget
    height: Theme.touchTarget
    onClicked: voice.startRecording()

    Rectangle {
        id: glow

        anchors.centerIn: parent
        visible: root.voice.recording
        width: 34
        height: 34
        radius: 17
        color: Theme.pink.bottom

        Punch { item: glow; running: glow.visible; loops: Animation.Infinite; peak: 1.15; length: 900 }
    }

    Icon {
        anchors.centerIn: parent
        name: root.voice.recording ? "mic" : "mic_none"
        color: root.voice.recording ? Theme.text : Theme.muted
    }
}
