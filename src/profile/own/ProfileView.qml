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
            id: tabs

            currentIndex: root.controller.tab - 1

            OverviewTab { controller: root.controller }

            // The other two tabs are made when they are first chosen.
            Loader {
                active: tabs.currentIndex === 1 || item !== null
                sourceComponent: TagsTab { editor: root.controller.tags }
            }

            Loader {
                active: tabs.currentIndex === 2 || item !== null
                sourceComponent: GiftsTab { gifts: root.controller.gifts }
            }
        }
    }
}
