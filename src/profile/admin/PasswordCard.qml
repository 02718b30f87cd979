import QtQuick
import QtQuick.Layouts
import Velqora.Core
import Velqora.Profile
import Velqora.Ui

// The password row of the console's second way in.
Card {
    id: root

    required property AdminConsole controller

    implicitHeight: column.implicitHeight + 24

    ColumnLayout {
        id: column

        anchors.fill: parent
        anchors.margins: 12
        spacing: 8

        RowLayout {
            spacing: 8

            Picture { name: "🔐"; size: 28 }

            Label { Layout.fillWidth: true; value: "برای ابزارهای ویژه رمز پنل رو بزن"; size: 14; color: Theme.muted }
        }

        RowLayout {
            spacing: 8

            TextField {
                objectName: "inputname"
                Layout.fillWidth: true
                entry: root.controller.password
                placeholder: "رمز پنل"
            }

            Button {
                objectName: "passwordButton"
                text: "ورود"
                size: 18
                onClicked: root.controller.onHiddenPassword()
            }
        }
    }
}
