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

        // A tab is made the first time it is chosen, and kept.
        Tabs {
            objectName: "storeTab"
            Layout.fillWidth: true
            titles: ["سکه", "پیام", "بطری"]
            current: root.controller.tab - 1
            onChosen: index => root.controller.clickTab(index + 1)
        }

        Loader {
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: root.controller.tab === 1
            active: visible || item !== null
            sourceComponent: CoinsTab { controller: root.controller }
        }

        Loader {
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: root.controller.tab === 2
            active: visible || item !== null
            sourceComponent: MessagesTab { controller: root.controller }
        }

        Loader {
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: root.controller.tab === 3
            active: visible || item !== null
            sourceComponent: BottlesTab { controller: root.controller }
        }
    }
}
