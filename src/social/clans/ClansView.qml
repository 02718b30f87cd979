import QtQuick
import QtQuick.Layouts
import Velqora.Core
import Velqora.Social
import Velqora.Ui

Page {
    id: root

    required property PanelGameOnline controller

    title: "کلن‌ها"
    actions: BalancePill { text: "سکه"; amount: Player.coins; enabled: false }
    overlay: Burst { id: burst; anchors.centerIn: parent }
    onBack: controller.close()

    Connections {
        target: root.controller
        function onFounded() {
            burst.play()
            Kit.soundRequested("win")
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        Tabs {
            objectName: "clanTab"
            Layout.fillWidth: true
            titles: ["کلن من", "همه کلن‌ها"]
            current: root.controller.tab
            onChosen: index => root.controller.Click_tab(index)
        }

        FoundingCard {
            Layout.fillWidth: true
            visible: root.controller.tab === PanelGameOnline.Own && root.controller.myClans.rows.count === 0
            controller: root.controller
        }

        StateList {
            objectName: "privateGroupContent"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: root.controller.tab === PanelGameOnline.Own
            rows: root.controller.myClans.rows
            emptyPicture: "🏰"
            emptyText: "هنوز عضو هیچ کلنی نیستی. یکی بساز یا از «همه کلن‌ها» به یه کلن بپیوند!"
            delegate: ClanItem { rows: root.controller.rows; list: 0 }
        }

        RowLayout {
            Layout.fillWidth: true
            visible: root.controller.tab === PanelGameOnline.All
            spacing: 8

            Select {
                objectName: "Dropsearch"
                Layout.fillWidth: true
                options: ["جدیدترین‌ها", "بالاترین سطح", "پرجمعیت‌ترین", "بیشترین جای خالی"]
                current: root.controller.filter
                onChosen: index => root.controller.onchangevalue(index)
            }

            Button {
                objectName: "clicksearch"
                text: "بگرد"
                picture: "🔎"
                tone: Theme.violet
                size: 17
                onClicked: root.controller.clicksearch()
            }
        }

        StateList {
            objectName: "allGroupContent"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: root.controller.tab === PanelGameOnline.All
            rows: root.controller.allClans.rows
            emptyPicture: "🔭"
            emptyText: "هنوز کلنی ساخته نشده. اولین کلن رو تو بساز!"
            delegate: ClanItem { rows: root.controller.rows; list: 1 }
        }
    }
}
