import QtQuick
import QtQuick.Layouts
import Velqora.Core
import Velqora.Ui

// Shows a Dropdown. Fields in one row share its width evenly.
Select {
    required property Dropdown list

    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.preferredWidth: 100
    text: options[0] ?? ""
    options: list.options
    current: list.value
    onChosen: index => list.value = index
}
