import QtQuick
import QtQuick.Layouts
import Velqora.Profile
import Velqora.Ui

// The counters of the reports and photos lists, with the paging of the reports.
Card {
    id: root

    required property ReportList reports
    property bool paged: true

    signal previous
    signal next

    implicitHeight: 60

    RowLayout {
        anchors.fill: parent
        anchors.margins: 8
        spacing: 8

        IconButton {
            objectName: "prevPageButton"
            visible: root.paged
            icon: "chevron_right"
            Accessible.name: "صفحه‌ی قبل"
            onClicked: root.previous()
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0

            Label {
                objectName: "CountReport"
                Layout.fillWidth: true
                value: root.reports.countText
                size: 15
                bold: true
                centered: true
            }

            Label {
                objectName: "PageReport"
                Layout.fillWidth: true
                visible: root.paged
                value: root.reports.pageText
                size: 13
                color: Theme.muted
                centered: true
            }
        }

        IconButton {
            objectName: "nextPageButton"
            visible: root.paged
            icon: "chevron_left"
            Accessible.name: "صفحه‌ی بعد"
            onClicked: root.next()
        }
    }
}
