import QtQuick
import QtQuick.Layouts
import Velqora.Economy
import Velqora.Ui

Page {
    id: root

    required property MissionController controller

    title: controller.page === 0 ? "ماموریت‌های روزانه" : "سرگرمی"
    onBack: controller.close()

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        Tabs {
            objectName: "missionTab"
            Layout.fillWidth: true
            titles: ["ماموریت‌ها", "سرگرمی"]
            current: root.controller.page
            onChosen: index => root.controller.showPage(index)
        }

        MissionsPage {
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: root.controller.page === 0 && root.controller.ready
            controller: root.controller
        }

        GamesPage {
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: root.controller.page === 1
            controller: root.controller
        }
    }
}
