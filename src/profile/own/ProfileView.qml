import QtQuick
import QtQuick.Layouts
import Velqora.Core
import Velqora.Profile
import Velqora.Ui

Page {
    id: root

    required property ProfileManager controller

    title: "پروفایل من"
    actions: BalancePill { text: "سکه"; amount: Player.coins; enabled: false }
    onBack: controller.btnClose()

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        Tabs {
            objectName: "profileTab"
            Layout.fillWidth: true
            titles: ["پروفایل", "علاقه‌مندی‌ها", "هدیه‌ها"]
            current: root.controller.tab - 1
            onChosen: index => root.controller.clickTabs(index + 1)
        }

        StackLayout {
            currentIndex: root.controller.tab - 1

            OverviewTab { controller: root.controller }

            TagsTab { editor: root.controller.tags }

            GiftsTab { gifts: root.controller.gifts }
        }
    }
}
