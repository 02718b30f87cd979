import QtQuick
import Velqora.Core
import Velqora.Ui
import "layouts.js" as Layouts

Item {
    id: root

    required property KeysManger controller
    property color face

    Grid {
        id: grid

        columns: 8

        Repeater {
            model: Layouts.emoji[tabs.current].split(" ")

            Pressable {
                id: key

                required property string modelData

                objectName: "key_" + modelData
                text: modelData
                width: root.width / grid.columns
                height: (root.height - tabs.height) / 4
                silent: true
                onClicked: root.controller.appendCharcter(modelData)

                Picture { anchors.centerIn: parent; name: key.modelData; size: 30 }
            }
        }
    }

    Tabs {
        id: tabs

        objectName: "emojiTab"
        anchors.left: parent.left
        anchors.right: erase.left
        anchors.bottom: parent.bottom
        anchors.rightMargin: 6
        height: 40
        titles: ["صورتک‌ها", "نشانه‌ها"]
        onChosen: index => current = index
    }

    Key {
        id: erase

        anchors.right: parent.right
        anchors.bottom: parent.bottom
        width: 56
        height: 40
        caption: "پاک کردن"
        icon: "backspace"
        repeats: true
        face: root.face
        onSent: root.controller.deleteCharcter()
    }
}
