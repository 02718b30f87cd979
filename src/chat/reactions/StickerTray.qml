import QtQuick
import QtQuick.Layouts
import Velqora.Chat
import Velqora.Ui

ColumnLayout {
    id: root

    required property Trays trays

    readonly property bool locked: tabs.current === 1 && !trays.ownsStickers

    spacing: 6

    RowLayout {
        spacing: 8

        Tabs {
            id: tabs

            objectName: "stickerTab"
            Layout.fillWidth: true
            titles: ["رایگان", "ویژه"]
            onChosen: index => current = index
        }

        Button {
            objectName: "buyStickersButton"
            Layout.preferredHeight: 48
            visible: root.locked
            text: "خرید استیکرها"
            tone: Theme.pink
            size: 16
            onClicked: root.trays.purchsaeSticker()
        }
    }

    GridView {
        id: grid

        Layout.fillWidth: true
        Layout.fillHeight: true
        cellWidth: Math.floor(width / 5)
        cellHeight: 70
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        model: tabs.current === 0 ? root.trays.freeStickers : root.trays.paidStickers

        delegate: Pressable {
            id: cell

            required property var modelData

            objectName: "sticker" + modelData.id
            text: Kit.plainText("استیکر " + modelData.id, false)
            width: grid.cellWidth
            height: grid.cellHeight
            pressedScale: 0.85
            onClicked: root.trays.clickSticker(modelData.id)

            Picture { anchors.centerIn: parent; name: cell.modelData.image; size: 56 }

            Picture {
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: 4
                name: root.locked ? "🔒" : ""
                size: 20
            }
        }
    }
}
