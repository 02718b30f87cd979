import QtQuick
import Velqora.Core
import Velqora.Ui

// Shows a TextEntry. A tap opens the on-screen keyboard on it; a physical keyboard types into it too.
Field {
    id: root

    required property TextEntry entry
    property string placeholder
    property int size: 16
    // Room for buttons that sit inside the field.
    property real leadingSpace: 0
    property real trailingSpace: 0
    readonly property bool hasEmoji: pictures.markup !== ""
    readonly property int alignment: entry.text === "" || Kit.isRightToLeft(entry.text) ? Text.AlignLeft : Text.AlignRight

    implicitHeight: Math.max(48, Math.min(input.implicitHeight, 3 * size * 1.6) + 20)
    active: entry.selected
    clip: true
    Accessible.role: Accessible.EditableText
    Accessible.name: placeholder
    onActiveChanged: active ? input.forceActiveFocus() : input.focus = false
    onVisibleChanged: if (!visible) entry.dismiss()

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.IBeamCursor
        onClicked: root.entry.select()
    }

    TextInput {
        id: input

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 14 + root.leadingSpace
        anchors.rightMargin: 14 + root.trailingSpace
        // A text that outgrows the field keeps its last lines in view.
        y: Math.min((root.height - height) / 2, root.height - height - 8)
        color: root.hasEmoji ? "transparent" : Theme.text
        selectionColor: Theme.violet.bottom
        font.family: Theme.textFont
        font.pixelSize: root.size
        wrapMode: TextInput.Wrap
        horizontalAlignment: root.alignment
        echoMode: root.entry.isSecret() ? TextInput.Password : TextInput.Normal
        selectByMouse: true
        cursorDelegate: Rectangle { width: 2; color: Theme.gold.top; visible: root.active && !root.hasEmoji }
        onActiveFocusChanged: if (activeFocus) root.entry.select()
        onTextEdited: root.entry.text = text
        onAccepted: root.entry.submit()
        Component.onCompleted: text = root.entry.text

        Label {
            anchors.fill: parent
            visible: root.entry.text === ""
            value: root.placeholder
            size: root.size - 1
            color: Theme.faint
        }

        // An input cannot draw pictures, so a text with emoji is shown by this instead.
        Label {
            id: pictures

            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            visible: root.hasEmoji
            value: root.entry.isSecret() ? "" : root.entry.text
            size: root.size
            latinDigits: true
            wrapMode: Text.Wrap
            horizontalAlignment: root.alignment
        }
    }

    Connections {
        target: root.entry
        function onTextChanged() {
            if (input.text !== root.entry.text)
                input.text = root.entry.text
        }
    }
}
