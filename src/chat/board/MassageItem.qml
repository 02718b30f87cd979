import QtQuick
import Velqora.Chat
import Velqora.Ui

// One message. The player's own stand on the far side. Anchors, not layouts: rows come by the dozen.
Item {
    id: root

    required property int index
    required property messageLook look

    readonly property bool isSticker: look.sticker !== ""
    readonly property int padding: 12
    readonly property real maxTextWidth: 256

    // Set while the list keeps the row aside for a later message.
    property bool pooled: false

    signal selected
    signal avatarTapped

    // Plays what a row does when it first appears.
    function greet() {
        if (look.badge !== "")
            showMessage.start()
        face.shine()
    }

    // Ends what the row was playing, before it shows another message.
    function settle() {
        pooled = true
        showMessage.stop()
        content.scale = 1
        content.opacity = 1
        face.settle()
    }

    objectName: pooled ? "" : "message" + index
    height: bubble.height + 10

    FramedAvatar {
        id: face

        x: root.look.own ? Theme.gap : root.width - width - Theme.gap
        y: 6
        avatar: root.look.avatar
        photo: root.look.photo
        framed: root.look.framed
        crowned: root.look.vip
        effect: root.look.effect

        MouseArea { objectName: "avatarButton"; anchors.fill: parent; onClicked: root.avatarTapped() }
    }

    Pressable {
        id: bubble

        objectName: "bubble"
        x: root.look.own ? face.x + face.width + 8 : face.x - width - 8
        y: 5
        width: 2 * root.padding + Math.max(name.width + badge.width + time.width + 20, quote.active ? 170 : 0,
                                           root.isSticker ? content.width : body.contentWidth)
        height: content.y + content.height + 8
        text: root.look.text
        enabled: !root.isSticker
        pressedScale: 0.98
        onClicked: root.selected()

        Rectangle {
            width: parent.width
            height: root.isSticker ? 28 : parent.height
            radius: root.isSticker ? 14 : 16
            color: root.look.bubbleColor
        }

        Label {
            id: name

            anchors.left: parent.left
            anchors.leftMargin: root.padding
            y: 5
            width: Math.min(implicitWidth, 170)
            value: root.look.name
            isName: true
            size: 12
            bold: true
            color: root.look.framed ? Theme.pink.lip : Theme.violet.bottom
        }

        Image {
            id: badge

            anchors.left: name.right
            anchors.leftMargin: 4
            y: 5
            source: Kit.picture(root.look.badge)
            sourceSize.height: 18 * Kit.pixelRatio
            width: root.look.badge !== "" ? 18 : 0
            height: 18
        }

        Text {
            id: time

            anchors.right: parent.right
            anchors.rightMargin: root.padding
            y: 5
            text: Kit.plainText(root.look.time, false)
            textFormat: Text.PlainText
            font.family: Theme.textFont
            font.pixelSize: 12
            color: Qt.alpha(Theme.ink, 0.55)
        }

        Loader {
            id: quote

            x: root.padding
            y: 27
            width: parent.width - 2 * root.padding
            active: root.look.quotedName !== ""
            sourceComponent: Quote { name: root.look.quotedName; message: root.look.quotedText }
        }

        // A sticker stands where the text would. Only the sticker has a height of its own: the text's
        // follows its wrapped lines, which a binding of its own would read back while they are laid out.
        Item {
            id: content

            anchors.left: parent.left
            anchors.leftMargin: root.padding
            y: quote.active ? quote.y + quote.height + 4 : 25
            width: root.isSticker ? 104 : root.maxTextWidth
            height: root.isSticker ? 110 : body.height
            transformOrigin: Item.Right

            Label {
                id: body

                objectName: "massageText"
                width: parent.width
                value: root.look.text
                size: root.look.fontSize
                color: root.look.textColor
                wrapMode: Text.Wrap
                elide: Text.ElideNone
                latinDigits: true
            }

            Loader {
                y: 8
                active: root.isSticker
                sourceComponent: Picture { objectName: "Sticker"; name: root.look.sticker; size: 104 }
            }
        }
    }

    ParallelAnimation {
        id: showMessage

        NumberAnimation {
            target: content
            property: "scale"
            from: 0.1
            to: 1
            duration: 3000
            easing.type: Easing.OutBack
        }
        NumberAnimation {
            target: content
            property: "opacity"
            from: 0
            to: 1
            duration: 3500
            easing.type: Easing.OutQuad
        }
    }
}
