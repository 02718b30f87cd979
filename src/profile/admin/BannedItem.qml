import QtQuick
import QtQuick.Layouts
import Velqora.Profile
import Velqora.Ui

ConsoleRow {
    id: root

    required property BannedList list
    required property string name
    required property string inviteCode

    objectName: "banned" + index

    Picture { name: "🚫"; size: 34 }

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 2

        Label { objectName: "nameText"; Layout.fillWidth: true; value: root.name; isName: true; size: 16; bold: true }
        Label { objectName: "codeText"; Layout.fillWidth: true; value: "کد دعوت: " + root.inviteCode; size: 13; color: Theme.muted; latinDigits: true }
    }

    actions: RowButton {
        objectName: "unbanButton"
        text: "آزادی"
        icon: "lock_open"
        tone: Theme.green
        onClicked: root.list.unblockUser(root.index)
    }
}
