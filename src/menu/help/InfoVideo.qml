import QtMultimedia
import QtQuick
import Velqora.Ui

// Plays once, and stays out of sight until it is ready.
Item {
    id: root

    objectName: "infoVideo"
    visible: player.hasVideo && player.error === MediaPlayer.NoError

    MediaPlayer {
        id: player

        source: Kit.resource("video/intro.webm")
        videoOutput: surface
        Component.onCompleted: play()
        // A pipeline destroyed while it still holds its source is never freed.
        Component.onDestruction: { stop(); source = ""; }
    }

    VideoOutput { id: surface; anchors.fill: parent }

    Button {
        objectName: "replayButton"
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height - height - Theme.margin
        visible: player.playbackState === MediaPlayer.StoppedState
        text: "دوباره ببین"
        onClicked: player.play()
    }
}
