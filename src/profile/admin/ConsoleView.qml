import QtQuick
import QtQuick.Layouts
import Velqora.Profile
import Velqora.Ui

Page {
    id: root

    required property AdminConsole controller
    readonly property int list: controller.list

    title: "پنل مدیریت"
    onBack: controller.onHiddenBackButton()

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        PasswordCard {
            Layout.fillWidth: true
            visible: root.controller.asksPassword
            controller: root.controller
        }

        GridLayout {
            Layout.fillWidth: true
            columns: 3
            columnSpacing: 8
            rowSpacing: 8

            ToolButton {
                objectName: "reportsButton"
                text: "گزارش‌ها"
                picture: "🚩"
                tone: Theme.pink
                chosen: root.list === AdminConsole.Reports
                onClicked: root.controller.clickReportAll()
            }
            ToolButton {
                objectName: "photosButton"
                text: "عکس‌ها"
                picture: "🖼️"
                tone: Theme.blue
                chosen: root.list === AdminConsole.Photos
                onClicked: root.controller.clickAvatarsUsers()
            }
            ToolButton {
                objectName: "transfersButton"
                text: "انتقال‌ها"
                picture: "💸"
                tone: Theme.green
                chosen: root.list === AdminConsole.Transfers
                silent: true
                onClicked: root.controller.clickGetAllTransfers()
            }
            ToolButton {
                objectName: "bannedButton"
                text: "بن‌شده‌ها"
                picture: "⛔"
                tone: Theme.orange
                chosen: root.list === AdminConsole.Banned
                onClicked: root.controller.clickGetBannedUsers()
            }
            ToolButton {
                objectName: "purgeReportsButton"
                text: "پاک‌سازی گزارش‌ها"
                picture: "🧹"
                tone: Theme.violet
                onClicked: root.controller.clickDeleteAllReport()
            }
            ToolButton {
                objectName: "purgeBoardsButton"
                text: "پاک‌سازی امتیازها"
                picture: "🏆"
                tone: Theme.violet
                onClicked: root.controller.deleteBeforeDate()
            }
        }

        PageBar {
            Layout.fillWidth: true
            visible: (root.list === AdminConsole.Reports || root.list === AdminConsole.Photos)
                     && root.controller.reports.countText !== ""
            reports: root.controller.reports
            paged: root.list === AdminConsole.Reports
            onPrevious: root.controller.clickPrevPage()
            onNext: root.controller.clickNextPage()
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: root.list === AdminConsole.None

            Notice {
                anchors.centerIn: parent
                width: parent.width - 48
                picture: "🛡️"
                text: "یکی از ابزارهای بالا رو انتخاب کن تا فهرستش این‌جا بیاد."
            }
        }

        StateList {
            objectName: "reportContent"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: root.list === AdminConsole.Reports
            rows: root.controller.reports.reports
            emptyPicture: "🕊️"
            emptyText: "هیچ گزارشی نمونده، همه‌چی آرومه!"
            delegate: ReportItem { list: root.controller.reports }
        }

        StateList {
            objectName: "avatarContent"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: root.list === AdminConsole.Photos
            rows: root.controller.reports.photos
            emptyPicture: "📷"
            emptyText: "عکسی منتظر تایید نیست."
            delegate: PhotoItem { list: root.controller.reports }
        }

        StateList {
            objectName: "bannedContent"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: root.list === AdminConsole.Banned
            rows: root.controller.banned.rows
            emptyPicture: "😇"
            emptyText: "فعلاً هیچ‌کس بن نیست."
            delegate: BannedItem { list: root.controller.banned }
        }

        StateList {
            objectName: "transferContent"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: root.list === AdminConsole.Transfers
            rows: root.controller.transfers.rows
            emptyPicture: "📭"
            emptyText: "انتقالی منتظر تایید نیست."
            delegate: TransferItem { list: root.controller.transfers }
        }
    }
}
