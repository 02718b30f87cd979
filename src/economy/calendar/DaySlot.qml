import QtQuick
import QtQuick.Layouts
import Velqora.Ui

// One day of the calendar: 0 claimed, 1 open now, 2 yet to come.
Candy {
    id: root

    property int day
    property int coins
    property int phase: 2
    property bool today: false

    text: "روز " + day
    implicitHeight: 92
    enabled: phase === 1
    tone: phase === 1 ? Theme.gold : phase === 0 ? Theme.green : Theme.quiet
    Accessible.name: text + "، " + coins + " سکه"

    SequentialAnimation on scale {
        running: root.phase === 1
        loops: Animation.Infinite
        NumberAnimation { to: 1.06; duration: 520; easing.type: Easing.InOutSine }
        NumberAnimation { to: 1; duration: 520; easing.type: Easing.InOutSine }
    }

    ColumnLayout {
        anchors.centerIn: parent
        spacing: 0

        Title {
            Layout.alignment: Qt.AlignHCenter
            value: root.text
            size: 15
            color: root.shownTone.text
        }

        Picture {
            Layout.alignment: Qt.AlignHCenter
            name: root.phase === 0 ? "✅" : root.phase === 1 ? Theme.coin : root.today ? "⏳" : "🔒"
            size: 28
            opacity: root.phase === 2 ? 0.8 : 1
        }

        Label {
            Layout.alignment: Qt.AlignHCenter
            value: root.coins + " سکه"
            size: 13
            bold: true
            color: root.shownTone.text
        }
    }
}
