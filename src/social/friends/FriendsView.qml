import QtQuick
import QtQuick.Layouts
import Velqora.Core
import Velqora.Platform
import Velqora.Social
import Velqora.Ui

Page {
    id: root

    required property PanelFreindsManager controller

    title: "دوستان"
    actions: BalancePill { text: "سکه"; amount: Player.coins; enabled: false }
    overlay: Burst { id: burst; anchors.centerIn: parent }
    onBack: controller.close()

    Connections {
        target: root.controller.requests
        function onAccepted() {
            burst.play()
            Kit.soundRequested("correct")
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        Tabs {
            objectName: "tab"
            Layout.fillWidth: true
            titles: ["دوستان", "جستجو", "درخواست‌ها"]
            current: root.controller.tab
            onChosen: index => root.controller.click_tab(index)
        }

        FriendsSummary {
            Layout.fillWidth: true
            visible: friends.visible
            count: root.controller.friends.loadedCount
            known: friends.status !== RowModel.Failed
            locked: root.controller.locked
            onLockClicked: root.controller.lockRequest()
        }

        StateList {
            id: friends

            objectName: "freindsContent"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: root.controller.tab === PanelFreindsManager.Friends
            rows: root.controller.friends.rows
            emptyPicture: "🫂"
            emptyText: "هنوز دوستی نداری. از بخش جستجو یه رفیق پایه پیدا کن!"
            delegate: FriendItem { list: root.controller.friends }
        }

        SearchPage {
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: root.controller.tab === PanelFreindsManager.Search
            search: root.controller.search
        }

        StateList {
            objectName: "RequestContent"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: root.controller.tab === PanelFreindsManager.Requests
            rows: root.controller.requests.rows
            emptyPicture: "📭"
            emptyText: "فعلاً هیچ درخواستی نداری."
            delegate: RequestItem { list: root.controller.requests }
        }

        Paragraph {
            visible: root.controller.tab === PanelFreindsManager.Requests
            value: "قبول هر درخواست " + root.controller.requests.price + " سکه است " + Theme.coin
            size: 13
            centered: true
        }
    }
}
