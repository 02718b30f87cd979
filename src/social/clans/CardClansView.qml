import QtQuick
import QtQuick.Layouts
import Velqora.Social
import Velqora.Ui

Sheet {
    id: root

    required property CardClans controller

    title: "کلن‌های " + Kit.isolated(controller.name)
    picture: "🏰"
    onDismissed: controller.close()

    StateList {
        objectName: "privateGroupContent"
        Layout.fillWidth: true
        Layout.preferredHeight: Math.max(180, Math.min(contentHeight, 440))
        rows: root.controller.clans.rows
        emptyPicture: "🏕️"
        emptyText: "هنوز عضو هیچ کلنی نیست."
        delegate: ClanItem { rows: root.controller.rows; list: 0 }
    }
}
