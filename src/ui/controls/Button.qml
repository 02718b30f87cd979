import QtQuick
import QtQuick.Layouts
import Velqora.Ui

// Gold is for the one main action of a screen; `tone: Theme.quiet` is for the way out.
Candy {
    id: root

    // An emoji or drawing after the caption, such as the coin after a price.
    property string picture
    property int size: 21

    implicitWidth: row.implicitWidth + 36
    implicitHeight: Math.max(Theme.touchTarget, size + 35)

    RowLayout {
        id: row

        anchors.centerIn: parent
        width: Math.min(implicitWidth, root.width - 12)
        spacing: 6
        opacity: root.shownTone === root.tone ? 1 : 0.55

        Title {
            Layout.fillWidth: true
            Layout.topMargin: 2
            visible: value !== ""
            value: root.text
            size: root.size
            color: root.shownTone.text
            centered: true
        }

        // Most buttons have none, so they do without making one.
        Loader {
            active: root.picture !== ""
            visible: active
            sourceComponent: Picture { name: root.picture; size: root.size + 3 }
        }
    }
}
