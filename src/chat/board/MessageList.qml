import QtQuick
import Velqora.Chat
import Velqora.Ui

// Grows from the bottom: row 0 is the newest.
Item {
    id: root

    required property ChatCanvas controller

    // How far the rows still are below their places, after a new one has pushed them up.
    property real lag: 0

    function slideIn(distance: real) {
        if (!list.atYEnd && !settling.running)
            return
        lag = Math.min(lag + distance, 120)
        settling.restart()
    }

    NumberAnimation {
        id: settling

        target: root
        property: "lag"
        to: 0
        duration: 220
        easing.type: Easing.OutCubic
    }

    ListView {
        id: list

        objectName: "massageContent"
        anchors.fill: parent
        anchors.bottomMargin: 6
        model: root.controller.board
        verticalLayoutDirection: ListView.BottomToTop
        boundsBehavior: Flickable.StopAtBounds
        cacheBuffer: 0
        // A new row takes the place of the one that has just scrolled out, rather than being built anew.
        reuseItems: true
        displayMarginBeginning: 60
        displayMarginEnd: 60
        transform: Translate { y: root.lag }

        delegate: MassageItem {
            width: list.width
            onSelected: root.controller.massageButton(index)
            onAvatarTapped: root.controller.effectAvatarButton(index)
            ListView.onPooled: settle()
            ListView.onReused: pooled = false
            ListView.onAdd: {
                greet()
                if (index === 0)
                    root.slideIn(height)
            }
        }
    }

    Notice {
        anchors.centerIn: parent
        width: parent.width - 96
        visible: root.controller.onlineCount > 0 && list.count === 0 && root.height > 220
        picture: "👋"
        text: "اینجا هنوز ساکته؛ اولین پیام رو تو بده!"
    }

    Connections {
        target: root.controller.composer

        function onSent() {
            list.positionViewAtBeginning()
        }
    }
}
