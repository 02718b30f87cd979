import QtQuick
import QtQuick.Layouts
import Velqora.Menu
import Velqora.Ui

Sheet {
    id: root

    required property PhoneKeypad controller

    component Digit: Button {
        required property int modelData

        objectName: "digit" + modelData
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        text: modelData
        tone: Theme.violet
    }

    component EditKey: IconButton {
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredWidth: 1
    }

    title: "تغییر شماره همراه"
    picture: "☎️"
    onDismissed: controller.close()

    Paragraph { value: "شماره فعلی تو: " + root.controller.storedNumber; centered: true }

    Field {
        Layout.fillWidth: true
        implicitHeight: 54

        Label {
            objectName: "keypadNumber"
            anchors.centerIn: parent
            value: root.controller.currentText || "شماره تازه"
            size: root.controller.currentText ? 24 : 15
            color: root.controller.currentText ? Theme.text : Theme.faint
            bold: true
        }
    }

    GridLayout {
        columns: 3
        rowSpacing: 8
        columnSpacing: 8
        LayoutMirroring.enabled: false

        Repeater {
            model: [1, 2, 3, 4, 5, 6, 7, 8, 9]

            Digit { onClicked: root.controller.clicknumber(modelData) }
        }

        EditKey {
            objectName: "clearButton"
            text: "پاک کردن همه"
            icon: "delete_sweep"
            onClicked: root.controller.clearText()
        }

        Digit { modelData: 0; onClicked: root.controller.clicknumber(0) }

        EditKey {
            objectName: "backspaceButton"
            text: "پاک کردن"
            icon: "backspace"
            onClicked: root.controller.removeLastCharacter()
        }
    }

    Button {
        objectName: "submitMobileButton"
        Layout.fillWidth: true
        text: "ثبت شماره"
        onClicked: root.controller.submitmobile()
    }
}
