import QtQuick
import Velqora.Ui

// A heart that jumps when it fills.
Picture {
    id: root

    property bool liked

    name: liked ? "❤️" : "🤍"
    size: 32
    onLikedChanged: if (liked && visible) jump.restart()

    Punch { id: jump; item: root; peak: 1.5 }
}
