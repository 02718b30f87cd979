import QtQuick
import QtQuick.Layouts
import Velqora.Core
import Velqora.Menu
import Velqora.Ui

// Tells the player, by face and name, of a block or a ban.
Sheet {
    id: root

    required property penaltyTexts texts

    title: texts.title
    picture: texts.emoji

    Avatar { Layout.alignment: Qt.AlignHCenter; avatar: Player.avatar; ring: Theme.negative; size: 72 }
    Label { Layout.fillWidth: true; Layout.topMargin: -6; value: Player.name; isName: true; size: 17; bold: true; centered: true }
    Paragraph { value: root.texts.text; centered: true }
}
