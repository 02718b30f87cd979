import QtQuick
import QtQuick.Layouts
import Velqora.Ui

// Shown for a few seconds when the clan goes up a level.
Item {
    id: root

    property bool shown: false
    property int level: 1
    /// What the level's reward of chats credited; none at the largest count, as the toast says.
    property int chats: 0

    visible: opacity > 0
    opacity: shown ? 1 : 0
    onShownChanged: if (shown) burst.play()

    Behavior on opacity { NumberAnimation { duration: 250 } }

    Rectangle { anchors.fill: parent; color: Qt.rgba(0.05, 0.02, 0.15, 0.7) }

    Card {
        objectName: "panelLevelUp"
        anchors.centerIn: parent
        width: parent.width - 64
        height: 220
        scale: root.shown ? 1 : 0.6

        Behavior on scale { NumberAnimation { duration: 420; easing.type: Easing.OutBack } }

        ColumnLayout {
            anchors.centerIn: parent
            spacing: 6

            Picture { Layout.alignment: Qt.AlignHCenter; name: "🎉"; size: 72 }
            Title {
                Layout.alignment: Qt.AlignHCenter
                value: "ایول! کلن رفت سطح " + Kit.grouped(root.level)
                size: 26
                color: Theme.gold.top
            }
            Label {
                objectName: "levelUpChats"
                Layout.alignment: Qt.AlignHCenter
                visible: root.chats > 0
                value: Kit.grouped(root.chats) + " تا پیام چت هم جایزه گرفتی"
                size: 14
            }
        }

        Burst { id: burst; anchors.centerIn: parent }
    }
}
