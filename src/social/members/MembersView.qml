import QtQuick
import QtQuick.Layouts
import Velqora.Social
import Velqora.Ui

Sheet {
    id: root

    required property ClanMembers controller

    title: "اعضای کلن"
    picture: "🏰"
    onDismissed: controller.closepanelMembers()

    StateList {
        objectName: "memberContent"
        Layout.fillWidth: true
        Layout.preferredHeight: Math.max(180, Math.min(contentHeight, 440))
        rows: root.controller.members
        emptyPicture: "🫥"
        emptyText: "این کلن هنوز عضوی نداره."
        delegate: MemberItem { panel: root.controller }
    }
}
