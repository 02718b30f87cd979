import QtQuick
import QtQuick.Layouts
import Velqora.Core
import Velqora.Menu
import Velqora.Ui

Page {
    id: root

    required property PlayGameCanvas controller

    hasHeader: false

    ColumnLayout {
        width: parent.width
        spacing: Theme.margin

        RowLayout {
            Avatar { avatar: Player.avatar; photo: Player.photo; ring: Theme.gold.top; size: 52 }
            Item { Layout.fillWidth: true }
            BalancePill { text: "سکه"; amount: Player.coins }
        }

        Button {
            objectName: "startButton"
            Layout.fillWidth: true
            text: "شروع بازی"
            onClicked: root.controller.onStartButton()
        }
    }
}
