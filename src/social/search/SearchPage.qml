import QtQuick
import QtQuick.Layouts
import Velqora.Core
import Velqora.Social
import Velqora.Ui

ColumnLayout {
    id: root

    required property UserSearch search

    spacing: 8

    RowLayout {
        spacing: 8

        Select {
            objectName: "DropFilter"
            Layout.fillWidth: true
            text: "جستجو بر اساس"
            options: root.search.filters
            current: root.search.filter
            onChosen: index => root.search.filter = index
        }

        Button {
            objectName: "BtnSearch"
            Layout.preferredHeight: 50
            text: "بگرد"
            picture: "🔎"
            size: 19
            onClicked: root.search.search()
        }
    }

    TextField {
        objectName: "inputFilter"
        Layout.fillWidth: true
        visible: root.search.byName
        entry: root.search.name
        placeholder: "اسم بازیکن رو بنویس..."
    }

    Select {
        objectName: "choice"
        Layout.fillWidth: true
        visible: root.search.options.length > 0
        text: root.search.options[0] ?? ""
        options: root.search.options
        current: root.search.choice
        onChosen: index => root.search.choice = index
    }

    Card {
        objectName: "CoinsSearch"
        Layout.fillWidth: true
        implicitHeight: 48
        visible: root.search.forVip
        border.color: Theme.gold.top

        RowLayout {
            anchors.centerIn: parent

            Picture { name: "badges/vip"; size: 32 }
            Label { value: "این جستجو مخصوص اشتراک ویژه است"; size: 14; color: Theme.gold.top; bold: true }
        }
    }

    StateList {
        objectName: "results"
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.topMargin: 4
        rows: root.search.results
        reuseItems: true
        emptyPicture: "🕵️"
        emptyText: "کسی پیدا نشد. یه جور دیگه بگرد!"
        delegate: PlayerItem {
            onClicked: root.search.detailUser(index)

            Icon { name: "chevron_left"; color: Theme.faint }
        }
    }
}
