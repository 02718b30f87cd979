import QtQuick
import QtQuick.Layouts
import Velqora.Core
import Velqora.Menu
import Velqora.Ui

// The number, and then the code while its window is open.
ColumnLayout {
    id: root

    required property PhoneVerification phone
    required property offerPage page

    spacing: Theme.gap

    Paragraph { value: root.phone.timerActive ? root.page.codeText : root.page.text; centered: true }

    TextField {
        objectName: "phoneNumberField"
        Layout.fillWidth: true
        visible: !root.phone.timerActive
        entry: root.phone.number
        placeholder: root.page.numberHint
        size: 18
    }

    RowLayout {
        visible: root.phone.timerActive
        spacing: Theme.gap

        TextField {
            objectName: "verifyCodeField"
            Layout.fillWidth: true
            entry: root.phone.code
            placeholder: root.page.codeHint
            size: 18
        }

        Picture { name: "⏱️"; size: 28 }

        Label {
            objectName: "codeTimer"
            Layout.preferredWidth: 50
            value: root.phone.timeLeft
            size: 18
            color: Theme.gold.top
            bold: true
        }
    }

    Button {
        objectName: "phoneButton"
        Layout.fillWidth: true
        enabled: !root.phone.sending
        text: root.phone.timerActive ? root.page.codeButton : root.page.button
        onClicked: (root.phone.timerActive ? root.phone.code : root.phone.number).submit()
    }
}
