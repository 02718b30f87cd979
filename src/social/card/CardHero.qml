import QtQuick
import QtQuick.Layouts
import Velqora.Social
import Velqora.Ui

// The top of the card: face, name, badges, likes and when the player was last seen.
Rectangle {
    id: root

    required property RequestFrensManager card
    readonly property CardContent known: card.content

    objectName: "cardHero"
    implicitHeight: column.implicitHeight + 44
    radius: Theme.largeRadius
    border.color: Theme.gold.top
    border.width: card.framed ? 3 : 0
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.violet.top }
        GradientStop { position: 1; color: Theme.violet.bottom }
    }

    ColumnLayout {
        id: column

        x: 12
        y: 30
        width: parent.width - 24
        spacing: 2

        CardPortrait { Layout.alignment: Qt.AlignHCenter; card: root.card }

        Title { objectName: "Request_name"; Layout.fillWidth: true; value: root.card.name; isName: true; size: 27; centered: true }

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: 6

            Honour {
                objectName: "lastSeen"
                visible: root.known.hasLikes
                picture: root.known.online ? "🟢" : "🕒"
                pictureSize: 15
                value: root.known.lastSeen
            }

            Honour {
                objectName: "Request_Hami"
                visible: value !== ""
                picture: Kit.supporterBadge(root.known.supporterTier)
                value: root.known.badge
            }

            Honour { objectName: "admin"; visible: root.card.administrator; picture: "badges/admin"; value: "مدیر" }
        }
    }

    Score {
        objectName: "Count_level"
        anchors.left: parent.left
        value: "سطح " + Kit.grouped(root.card.level)

        Picture { anchors.centerIn: parent; name: "⭐"; size: 42 }
    }

    Score {
        objectName: "Count_Like"
        anchors.right: parent.right
        visible: root.known.hasLikes
        value: Kit.grouped(root.known.likeCount)

        Pressable {
            objectName: "likeButton"
            anchors.fill: parent
            enabled: !root.card.own
            text: root.known.liked ? "پس گرفتن لایک" : "لایک"
            onClicked: root.card.clickLike()

            Heart { anchors.centerIn: parent; liked: root.known.liked; size: 42 }
            Burst { id: burst; anchors.centerIn: parent; count: 16; reach: 70 }
        }
    }

    Connections {
        target: root.card
        function onLikeGiven() {
            burst.play()
            Kit.soundRequested("pop")
        }
    }
}
