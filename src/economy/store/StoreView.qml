import QtQuick
import QtQuick.Layouts
import Velqora.Core
import Velqora.Economy
import Velqora.Ui

Page {
    id: root

    required property StoreManager controller

    title: "فروشگاه"
    onBack: controller.close()

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        Row {
            Layout.alignment: Qt.AlignHCenter
            spacing: 10

            BalancePill { objectName: "storeCoins"; amount: Player.coins; enabled: false }
            BalancePill { objectName: "storeMessages"; amount: Player.messages; picture: Theme.message; enabled: false }
        }

        Tabs {
            objectName: "storeTab"
            Layout.fillWidth: true
            titles: ["سکه", "پیام", "بطری"]
            current: root.controller.tab - 1
            onChosen: index => root.controller.clickTab(index + 1)
        }

        CoinsTab {
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: root.controller.tab === 1
            controller: root.controller
        }

        MessagesTab {
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: root.controller.tab === 2
            controller: root.controller
        }

        BottlesTab {
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: root.controller.tab === 3
            controller: root.controller
        }
    }
}
