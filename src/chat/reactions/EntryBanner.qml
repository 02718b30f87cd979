import QtQuick
import QtQuick.Layouts
import Velqora.Chat
import Velqora.Ui

// Announces a supporter who has come in.
Item {
    id: root

    required property EntryBanners banners

    Connections {
        target: root.banners

        function onAnnounced(name: string, avatar: int, photo: string, badge: string) {
            caption.value = name
            face.avatar = avatar
            face.photo = photo
            emblem.name = badge
            entrance.restart()
        }
    }

    Rectangle {
        id: banner

        objectName: "entryBanner"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 290
        height: 62
        radius: height / 2
        visible: entrance.running
        border.color: Theme.paper
        border.width: 2

        gradient: Gradient {
            GradientStop { position: 0; color: Theme.gold.top }
            GradientStop { position: 1; color: Theme.gold.bottom }
        }

        RowLayout {
            anchors.fill: parent
            anchors.margins: 6
            spacing: 8

            Avatar { id: face; size: 50; ring: Theme.paper }

            ColumnLayout {
                spacing: -6

                Title { id: caption; Layout.fillWidth: true; size: 19; color: Theme.gold.text }
                Label { Layout.fillWidth: true; value: "حامی بازی وارد شد!"; size: 12; color: Theme.gold.text }
            }

            Picture { id: emblem; Layout.rightMargin: 6; size: 46 }
        }
    }

    SequentialAnimation {
        id: entrance

        PropertyAction { target: banner; property: "opacity"; value: 1 }
        NumberAnimation {
            target: banner
            property: "y"
            from: -70
            to: 92
            duration: 2000
            easing.type: Easing.OutBack
        }
        PauseAnimation { duration: 1000 }
        NumberAnimation { target: banner; property: "opacity"; to: 0; duration: 500 }
    }
}
