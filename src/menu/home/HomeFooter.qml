import QtQuick
import QtQuick.Layouts
import Velqora.Menu
import Velqora.Ui

Rectangle {
    id: root

    required property Doors doors

    signal homeClicked

    component Tab: Pressable {
        id: tab

        property string picture
        property bool current: false

        Layout.fillWidth: true
        Layout.fillHeight: true
        pressedScale: 0.88

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 40 - height
            name: tab.picture
            size: tab.current ? 48 : 32
        }

        Label {
            y: 43
            width: parent.width
            value: tab.text
            size: 12
            color: tab.current ? Theme.gold.top : Theme.muted
            bold: true
            centered: true
        }
    }

    implicitHeight: 70
    radius: Theme.largeRadius
    color: Theme.bar
    border.color: Theme.outline
    transform: Translate {
        NumberAnimation on y { from: 90; to: 0; duration: 280; easing.type: Easing.OutBack }
    }

    RowLayout {
        anchors.fill: parent
        spacing: 0

        Tab { objectName: "storeTab"; text: "فروشگاه"; picture: "🛍️"; onClicked: root.doors.open(Doors.Store) }
        Tab { objectName: "friendsTab"; text: "دوستان"; picture: "🤝"; onClicked: root.doors.open(Doors.Friends) }
        Tab { objectName: "homeTab"; text: "خانه"; picture: "🏠"; current: true; onClicked: root.homeClicked() }
        Tab { objectName: "boardsTab"; text: "برترین‌ها"; picture: "🥇"; onClicked: root.doors.open(Doors.BoardChoice) }
        Tab { objectName: "settingsTab"; text: "تنظیمات"; picture: "⚙️"; onClicked: root.doors.open(Doors.Settings) }
    }
}
